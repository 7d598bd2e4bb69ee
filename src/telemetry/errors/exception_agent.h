#pragma once

#include "bridge/bridge_records.h"
#include "telemetry/errors/exception_info.h"

namespace hueloom {

// Makes the parameters of error events. It asks the bridge for the app's version once, when it is made.
class ExceptionAgent {
 public:
  ExceptionAgent();

  AnalyticsMap GetSendDict(const std::string& md5, const ExceptionSendInfo& sendInfo) const;

  // "7.5.0" gives 750; fewer than three parts give -1, and parts that are no number 0.
  static int TransVersionToInt(std::string_view version);

 private:
  struct BaseInfo {
    int appVersion = -1;
    std::string appVersionStr;
    std::string platform;
  };

  BaseInfo mBaseInfo;
};

}  // namespace hueloom
