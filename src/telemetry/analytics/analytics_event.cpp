/*
 * Builds an event's parameters from its rows, adds the day information and hands the map to the
 * native bridge.
 */
#include "telemetry/analytics/analytics_event.h"

#include <fmt/format.h>

#include <cmath>

#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"

namespace hueloom::analytics {

void Send(const std::string& eventName, std::initializer_list<Parameter> parameters) {
  // Reused between calls, so it must be emptied first or rows of the previous event would go out
  // again.
  static AnalyticsMap sendDic;
  sendDic.clear();
  for (const auto& [key, value] : parameters) {
    if (value) sendDic[WireName(key)] = *value;
  }
  sendDic[WireName(Key::e_retention_days)] = GlobalData::retentionDayCount();
  sendDic[WireName(Key::e_play_days)] = GlobalData::activeDayCount();
  sendDic[WireName(Key::e_group_number)] = GlobalData::UserGroupId();
  SendPlain(eventName, sendDic);
}

void SendPlain(const std::string& eventName, const AnalyticsMap& parameters) {
  // Without a bridge the event is dropped, not queued.
  if (SDKManager* bridge = SDKManager::Instance()) bridge->SendFlurryEvent(eventName, parameters);
}

std::string FixedText(double number, int decimals) {
  const double scale = std::pow(10, decimals);
  // Rounded before formatting because fmt would take an exact half to the even digit: 2.5 with no
  // decimals would give "2" instead of "3".
  return fmt::format("{:.{}f}", std::round(number * scale) / scale, decimals);
}

}  // namespace hueloom::analytics
