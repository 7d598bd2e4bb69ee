#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/state/game_prefs.h"
#include "engine/core/time.h"
#include "support/returning_player.h"

namespace hueloom::test {
namespace {

using Clock = std::chrono::steady_clock;

// Runs a frame at the screen's rate and answers how long it took, in milliseconds.
double TimedFrame() {
  const Clock::time_point start = Clock::now();
  RunFrames();
  const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
  std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
  return spent.count();
}

// The longest of the frames in the second after a tap: among them the one that builds the window it opens and
// first draws its art.
double LongestFrameAfterTap(std::string_view node) {
  TapNode(node);
  double longest = 0;
  for (int frame = 0; frame < 60; ++frame) longest = std::max(longest, TimedFrame());
  return longest;
}

// On the real clock, from the gallery at rest: the achievements, an achievement's details, the free wands.
void OpenWindows(benchmark::State& state) {
  ReturningPlayer player({}, true);
  Time::SetFixedStep(std::nullopt);
  for (auto _ : state) {
    TapNode("menu_mine");
    for (int frame = 0; frame < 60; ++frame) TimedFrame();
    state.counters["achievements_ms"] = LongestFrameAfterTap("AchBtn");
    state.counters["achievement_ms"] = LongestFrameAfterTap("AchievementItem3/btn_main");
    Back();
    for (int frame = 0; frame < 60; ++frame) TimedFrame();
    Back();
    for (int frame = 0; frame < 60; ++frame) TimedFrame();
    TapNode("menu_gallery");
    for (int frame = 0; frame < 60; ++frame) TimedFrame();
    state.counters["free_wands_ms"] = LongestFrameAfterTap("storeBtn");
  }
}
BENCHMARK(OpenWindows)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// On the real clock, the daily wands of a returning player: the longest frame from the one that shows the
// window until a second later.
void OpenRewardWindow(benchmark::State& state) {
  Driver game({}, true);
  GamePrefs::SetBool("SpecialJigsawGuide_HasFinish", true);
  Time::SetFixedStep(std::nullopt);
  for (auto _ : state) {
    double opening = 0;
    for (int frame = 0; frame < 600 && !IsWindowShown("RewardWindow"); ++frame) opening = TimedFrame();
    double longest = opening;
    for (int frame = 0; frame < 60; ++frame) longest = std::max(longest, TimedFrame());
    state.counters["reward_ms"] = longest;
  }
}
BENCHMARK(OpenRewardWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueloom::test
