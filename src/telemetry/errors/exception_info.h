#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace hueloom {

struct ExceptionInfo {
  // Takes the kind and the reason from a message that spells them out, as "Kind: reason" in an exception or
  // "Unhandled Exception: Kind: reason at frames" in an error. Any other is named after its level. Any
  // thread.
  static ExceptionInfo FromLogEntry(LogLevel level, std::string_view message, std::string_view stackTrace);

  bool operator==(const ExceptionInfo&) const = default;

  std::string name;
  std::string reason;
  std::string stack;
};

// The entries of one batch that share a stack: the first of them, and how many there were.
struct ExceptionSendInfo {
  ExceptionInfo exceptionInfo;
  int exceptionCount = 0;
};

}  // namespace hueloom
