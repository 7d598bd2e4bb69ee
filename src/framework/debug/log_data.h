#pragma once

#include <string>

#include "engine/core/log.h"
#include "framework/util/date_time.h"

namespace hueloom {

// A line of the log.
struct LogData {
  int id = 0;
  LogLevel type = LogLevel::Info;
  std::string text;
  // Where an exception was caught; the engine records no more than that.
  std::string stackTrace;
  DateTime dateTime;
};

}  // namespace hueloom
