/*
 * Holds iOS reminders back until the permission has been requested, then schedules them through
 * the SDK bridge. A flag saved in GamePrefs picks the path: when it is set, RegisterPush schedules
 * at once, otherwise the list waits in m_NotifInfo for RequestPushPermissionAndRegisterPush.
 */
#include "telemetry/reminders/push_manager.h"

#include "app/state/game_prefs.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "framework/util/date_time.h"

namespace hueloom {
namespace {

using State = PushManager::CheckIsAllowNotificationState;

constexpr char kAlreadyRequestedKey[] = "_IsAlreadyRequestPushPermission";

bool IsIos() {
  return Application::platform() == RuntimePlatform::Ios;
}

}  // namespace

bool PushManager::IsAlreadyRequestPushPermission() {
  return GamePrefs::GetBool(kAlreadyRequestedKey);
}

void PushManager::SetIsAlreadyRequestPushPermission(bool requested) {
  GamePrefs::SetBool(kAlreadyRequestedKey, requested);
  GamePrefs::Save();
}

void PushManager::CheckNotification() {
  SDKManager::Instance()->CheckIsAllowNotification(Bind(this, [this](bool allowed) {
    m_CheckIsAllowNotificationState = allowed ? State::Allow : State::NotAllow;
    // A permission that is already granted counts as requested, so later lists are scheduled
    // directly.
    if (allowed && !IsAlreadyRequestPushPermission()) SetIsAlreadyRequestPushPermission(true);
  }));
}

void PushManager::RegisterPush(const Schedule& list) {
  if (!IsIos()) return;
  if (IsAlreadyRequestPushPermission()) return RegisterNotifications(list);
  m_NotifInfo = list;
}

bool PushManager::ShouldRequestPushPermission() const {
  // WaitResult is not NotAllow, so this stays false until the start-up check has answered.
  return IsIos() && !IsAlreadyRequestPushPermission() && m_CheckIsAllowNotificationState == State::NotAllow;
}

void PushManager::RequestPushPermissionAndRegisterPush() {
  if (!IsIos() || IsAlreadyRequestPushPermission()) return;
  // From here on a second call returns early, and new lists go straight through RegisterPush.
  SetIsAlreadyRequestPushPermission(true);
  if (m_NotifInfo.empty()) return SDKManager::Instance()->RegisterPush();
  RegisterNotifications(std::exchange(m_NotifInfo, {}));
}

void PushManager::RegisterNotifications(const Schedule& list) {
  if (list.empty()) return;
  SDKManager* const bridge = SDKManager::Instance();
  // Clearing comes after the test for an empty list, so only a list with entries replaces the old
  // schedule.
  bridge->ClearPush();
  const DateTime now = DateTime::Now();
  for (const auto& reminder : list) {
    if (reminder.Hour < 0 || reminder.Hour > 23) continue;
    // At 15:30, day 0 hour 18 gives 2.5 hours and day 1 hour 9 gives 17.5. Day 0 hour 9 gives -6.5
    // and is left out, as it has passed.
    const double delay = (now.date().AddDays(reminder.Day).AddHours(reminder.Hour) - now).totalHours();
    if (delay > 0) bridge->RegisterPush(reminder.Title, reminder.Content, static_cast<float>(delay));
  }
}

}  // namespace hueloom
