#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/state/game_prefs.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "net/catalogue/net_data_helper.h"
#include "support/driver.h"
#include "support/returning_player.h"
#include "views/gallery/new_gallery_window.h"

namespace hueloom::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerFling = 45;
constexpr int kFramesPerFlick = 6;
constexpr int kFlingsPerClass = 4;

// A flick up the screen at the start of each fling, and now and then the next class.
void MoveFinger(int frame) {
  const int step = frame % kFramesPerFling;
  const Vec2 finger(324, 250 + 90 * step);
  if (step == 0) Input::PostTouchDown(0, finger);
  if (step > 0 && step < kFramesPerFlick) Input::PostTouchMove(0, finger);
  if (step == kFramesPerFlick) Input::PostTouchUp(0, finger);

  constexpr int kFramesPerClass = kFramesPerFling * kFlingsPerClass;
  if (frame % kFramesPerClass == kFramesPerClass - 20) {
    const std::vector<PictureClass>& classes = *NetDataHelper::GetAllPicClass();
    NewGalleryWindow::m_instance->ChangeToTargetClass(
        classes[(frame / kFramesPerClass + 1) % classes.size()].id, true);
  }
}

// On the real clock and with nothing cached, so that pages and thumbnails arrive while the grid moves.
void FlingGallery(benchmark::State& state) {
  Driver game({}, true);
  GamePrefs::SetBool("SpecialJigsawGuide_HasFinish", true);
  // The daily wands would lie over the gallery and take the flicks.
  ClaimReward();
  Time::SetFixedStep(std::nullopt);

  std::vector<double> milliseconds;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    MoveFinger(static_cast<int>(milliseconds.size()));
    RunFrames();
    const std::chrono::duration<double> spent = Clock::now() - start;
    state.SetIterationTime(spent.count());
    milliseconds.push_back(spent.count() * 1000);
    std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(FlingGallery)->Iterations(720)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueloom::test
