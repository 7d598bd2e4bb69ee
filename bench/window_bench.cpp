#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/state/game_prefs.h"
#include "engine/core/time.h"
#include "support/returning_player.h"

namespace hueloom::test {
namespace {

using Clock = std::chrono::steady_clock;

// Runs a step of one frame at the screen's rate and answers how long it took, in milliseconds.
template <class Step>
double Timed(Step step) {
  const Clock::time_point start = Clock::now();
  step();
  const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
  std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
  return spent.count();
}

double TimedFrame() {
  return Timed([] { RunFrames(); });
}

// The longest of the frames of a tap on the node, from the press to the release, which builds the window it
// opens: what the press starts loading must not move the cost there.
double LongestFrameOfTap(std::string_view node) {
  const RectTransform* target = FindNode(node);
  if (!target) throw std::runtime_error("no active node is called " + std::string(node));
  const Vec2 point = WindowRect(target).center();
  double longest = Timed([point] { Press(point); });
  for (int frame = 0; frame < 2; ++frame) longest = std::max(longest, TimedFrame());
  return std::max(longest, Timed([] { Release(); }));
}

// The longest of the frames in the second after a tap: among them the one that first draws the window's art.
// Also tells the longest frame of the tap itself.
double LongestFrameAfterTap(std::string_view node, double& tap) {
  tap = LongestFrameOfTap(node);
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
    double tap = 0;
    state.counters["achievements_ms"] = LongestFrameAfterTap("AchBtn", tap);
    state.counters["achievements_tap_ms"] = tap;
    state.counters["achievement_ms"] = LongestFrameAfterTap("AchievementItem3/btn_main", tap);
    state.counters["achievement_tap_ms"] = tap;
    Back();
    for (int frame = 0; frame < 60; ++frame) TimedFrame();
    Back();
    for (int frame = 0; frame < 60; ++frame) TimedFrame();
    TapNode("menu_gallery");
    for (int frame = 0; frame < 60; ++frame) TimedFrame();
    state.counters["free_wands_ms"] = LongestFrameAfterTap("storeBtn", tap);
    state.counters["free_wands_tap_ms"] = tap;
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
