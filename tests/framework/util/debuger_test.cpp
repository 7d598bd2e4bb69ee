/*
 * Captures what the logger lets through, using a log callback and a clock set by hand. The level
 * and the time prefix are static settings, so they affect every call made after they change.
 */
#include "framework/util/debuger.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

TEST(Debuger, FiltersByLevelAndCanPrefixTheLocalTime) {
  std::vector<std::string> lines;
  const int listener =
      Log::AddCallback([&](LogLevel, std::string_view line, std::string_view) { lines.emplace_back(line); });
  Log::SetFilter(LogLevel::Info);
  Time::SetFixedStep(1.0);
  // One day and 7 milliseconds after the epoch; the offset of an hour makes it 01:00:00:007 on 2
  // January.
  Time::SetUnixMilliseconds(86'400'007);
  Time::SetUtcOffsetSeconds(3600);

  Debuger::Log("plain");
  Debuger::debugLevel = Debuger::DebugLevel::WARNING;
  Debuger::EnableDebugTime = true;
  Debuger::Log("dropped");
  Debuger::LogWarning("timed");

  Log::RemoveCallback(listener);
  EXPECT_THAT(lines, testing::ElementsAre("plain", "  1970-01-02 01:00:00:007  timed"));
}

}  // namespace
}  // namespace hueloom
