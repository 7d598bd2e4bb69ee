#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace hueloom {

// The framework's log: the engine's, behind a level and an optional time prefix. Any thread.
struct Debuger {
  enum class DebugLevel { LOG, WARNING, ASSERT, EXCEPTION, ERROR, MAX };

  // The lowest level that passes.
  static inline std::atomic<DebugLevel> debugLevel = DebugLevel::LOG;
  static inline std::atomic<bool> EnableDebugTime = false;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // What goes before each message: nothing, or the local time between spaces.
  static std::string ProcssDataTime();
};

}  // namespace hueloom
