/*
 * Supplies the parameters of error events: the constructor reads version and platform once, and
 * GetSendDict joins them with one group's name, reason, stack and count.
 */
#include "telemetry/errors/exception_agent.h"

#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "framework/util/parse_helper.h"

namespace hueloom {

ExceptionAgent::ExceptionAgent() {
  mBaseInfo.appVersionStr = SDKManager::Instance()->GetAppVersion();
  mBaseInfo.appVersion = TransVersionToInt(mBaseInfo.appVersionStr);
  mBaseInfo.platform = Application::platform() == RuntimePlatform::Android ? "Android" : "Ios";
}

AnalyticsMap ExceptionAgent::GetSendDict(const std::string& md5, const ExceptionSendInfo& sendInfo) const {
  return {
      {"e_object", md5},
      {"e_action", sendInfo.exceptionInfo.name},
      {"e_source", sendInfo.exceptionInfo.reason},
      {"e_scenes", sendInfo.exceptionInfo.stack},
      {"e_type", mBaseInfo.platform},
      {"e_status", mBaseInfo.appVersionStr},
      {"e_number", mBaseInfo.appVersion},
      {"e_count", sendInfo.exceptionCount},
  };
}

int ExceptionAgent::TransVersionToInt(std::string_view version) {
  const auto parts = ParseHelper::Split(version, '.');
  if (parts.size() < 3) return -1;
  std::string digits(parts[0]);
  // The parts are joined as text, not weighted, so "1.10.2" gives 1102. An empty second or third
  // part becomes "0" to hold its place, so "7..1" gives 701. Parts after the third are ignored.
  for (const std::string_view part : {parts[1], parts[2]}) digits += part.empty() ? "0" : part;
  return ParseHelper::TryParseInt(digits);
}

}  // namespace hueloom
