/*
 * Waits for the remote configuration, parses its reminder schedule into localised entries and
 * passes them to the platform: as JSON through the SDK bridge on Android, to PushManager on iOS.
 * The first schedule text that is not empty is the one used for the whole run.
 */
#include "telemetry/reminders/notification_center.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/codec/json.h"
#include "engine/codec/number_text.h"
#include "framework/util/parse_helper.h"
#include "telemetry/reminders/push_manager.h"

namespace hueloom {
namespace {

// The schedule that this run has taken.
std::string g_config;

void OnFinishLoadGroupConfig(const FinishLoadGroupConfigArgs& args) {
  // An empty text leaves g_config empty, so a later configuration load can still supply the
  // schedule.
  if (!g_config.empty() || !args.globalConfig) return;
  const auto schedule = args.globalConfig->find(NotificationCenter::kNotifConfigKey);
  if (schedule == args.globalConfig->end()) return;
  g_config = schedule->second;
  NotificationCenter::CreateNotif(NotificationCenter::ParseNotifConfig(g_config));
}

std::string Localised(std::string_view key) {
  return DataHelper::GetLocalizationText(std::string(key));
}

}  // namespace

void NotificationCenter::Init() {
  GameResponse::NetLoad::onFinishLoadGroupConfig.Add(OnFinishLoadGroupConfig);
}

std::vector<NotificationCenter::NotifInfo> NotificationCenter::ParseNotifConfig(std::string_view config) {
  std::vector<NotifInfo> list;
  const auto days = ParseHelper::Split(config, '|');
  for (int day = 0; day < std::ssize(days); ++day) {
    const auto items = ParseHelper::Split(days[day], ',');
    // A skipped day still uses up its index: "9,a|12,c,d" gives one entry, for day 1 at hour 12.
    if (items.size() % 3 != 0) continue;
    for (size_t i = 0; i < items.size(); i += 3) {
      // An hour that is not a number drops its own triple, and the rest of the day stays.
      if (const auto hour = ParseNumber<int>(items[i])) {
        list.push_back({day, *hour, Localised(items[i + 1]), Localised(items[i + 2])});
      }
    }
  }
  return list;
}

void NotificationCenter::CreateNotif(const std::vector<NotifInfo>& list) {
  // An empty list reaches neither platform, so it does not work as a request to clear reminders.
  if (list.empty()) return;
  if (Application::platform() == RuntimePlatform::Android) SDKManager::Instance()->OpenPush(ToJsonText(list));
  if (Application::platform() == RuntimePlatform::Ios) PushManager::Instance()->RegisterPush(list);
}

}  // namespace hueloom
