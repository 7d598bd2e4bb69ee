/*
 * Filters messages by level, puts an optional time before them and passes them to the engine's
 * log.
 */
#include "framework/util/debuger.h"

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

void Write(Debuger::DebugLevel level, LogLevel engineLevel, std::string_view message) {
  // Compares by the order of the enum, so raising debugLevel to ASSERT still lets errors through.
  if (Debuger::debugLevel <= level) Log::Write(engineLevel, Debuger::ProcssDataTime().append(message));
}

}  // namespace

void Debuger::Log(std::string_view message) {
  Write(DebugLevel::LOG, LogLevel::Info, message);
}

void Debuger::LogWarning(std::string_view message) {
  Write(DebugLevel::WARNING, LogLevel::Warning, message);
}

void Debuger::LogError(std::string_view message) {
  Write(DebugLevel::ERROR, LogLevel::Error, message);
}

std::string Debuger::ProcssDataTime() {
  if (!EnableDebugTime) return {};
  const std::int64_t now = Time::unixMilliseconds();
  // The zone offset is added beforehand because gmtime applies none; the result prints as local
  // time.
  const std::time_t localSeconds = now / 1000 + Time::UtcOffsetSeconds(now / 1000);
  return fmt::format("  {:%Y-%m-%d %H:%M:%S}:{:03}  ", fmt::gmtime(localSeconds), now % 1000);
}

}  // namespace hueloom
