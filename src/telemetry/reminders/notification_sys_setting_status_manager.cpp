/*
 * Keeps the latest state of the iOS notification switch. The data load and returns to the
 * foreground lead to UpdateNotificationStatus, which asks through the SDK bridge, and OnStatus
 * receives the answer. The first question after the load waits until PushManager has the result of
 * its own check.
 */
#include "telemetry/reminders/notification_sys_setting_status_manager.h"

#include "app/events/game_response.h"
#include "app/startup/game_system.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/coroutine_controller.h"
#include "telemetry/analytics/analytics_event.h"
#include "telemetry/reminders/push_manager.h"

namespace hueloom {
namespace {

using Manager = NotificationSysSettingStatusManager;

constexpr char kLogTag[] = "<--NotificationSysSetting-->";
// One return to the foreground brings two notices; those within this time are one.
constexpr double kSameResumeSeconds = 0.2;

// Looks PushManager up without creating it, because its creation sends a permission request of its
// own. While there is no instance the answer is false, so the start-up routine goes on waiting.
bool HasStartUpAnswer() {
  const PushManager* push = PushManager::InstanceNotAutoCreate();
  return push &&
         push->GetCheckIsAllowNotificationState() != PushManager::CheckIsAllowNotificationState::WaitResult;
}

}  // namespace

void Manager::OnInit() {
  if (Application::platform() != RuntimePlatform::Ios) return;
  GameResponse::Common::onDataInitFinish.Add(this, &Manager::OnDataInitFinish);
  GameSystem::onApplicationPauseCallback.Add(this, &Manager::OnApplicationPause);
  GameSystem::onApplicationPauseCallbackEngine.Add(this, &Manager::OnApplicationPause);
}

void Manager::OnDataInitFinish() {
  // Must be set before any question, since UpdateNotificationStatus returns at once without it.
  m_isDataInitFinish = true;
  CoroutineController::DoCoroutine(UpdateAfterStartUpCheck());
}

// The bridge holds one such request at a time, so an earlier one would displace the start-up check.
Routine Manager::UpdateAfterStartUpCheck() {
  while (!HasStartUpAnswer()) co_await NextFrame{};
  UpdateNotificationStatus();
}

void Manager::OnApplicationPause(bool pause) {
  Log::Info("{} pause: {}", kLogTag, pause);
  // The time kept is that of the last accepted return, not of a pause. With returns at 10.00,
  // 10.15 and 10.30 seconds, the second is dropped and the third passes, as it is 0.30 from the
  // first.
  if (pause || Time::time() - lastPauseTime <= kSameResumeSeconds) return;
  lastPauseTime = Time::time();
  UpdateNotificationStatus();
}

void Manager::UpdateNotificationStatus() {
  if (!m_isDataInitFinish) return;
  Log::Info("{} asking iOS", kLogTag);
  SDKManager::Instance()->CheckIsAllowNotification({this, &Manager::OnStatus});
}

void Manager::OnStatus(bool isAllow) {
  Log::Info("{}  收到推送开关状态 isAllow:{}", kLogTag, isAllow);
  // Stored before the event is raised, so listeners that read AllowNotification or
  // CanShowNotificationUI get the new value.
  allowNotification = isAllow;
  GameResponse::Data::onNotificationSysSettingStatusChanged.Raise({});
  StatisticsHelper_New::SetProperty::SendProperty_PushState(analytics::OnOff(isAllow));
}

// True on iOS when there is no PushManager, or when the permission has been requested and the
// start-up check has its answer. It is false while either of those is still open, which also keeps
// CanShowNotificationUI false.
bool Manager::CanGetPushPermission() {
  if (Application::platform() != RuntimePlatform::Ios) return false;
  return !PushManager::InstanceNotAutoCreate() ||
         (PushManager::IsAlreadyRequestPushPermission() && HasStartUpAnswer());
}

}  // namespace hueloom
