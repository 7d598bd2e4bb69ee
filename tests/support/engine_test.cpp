/*
 * Steps the current engine frame by frame on a fixed clock. Waits are turned into frame counts, so
 * they take game time and not wall time. `RunSecondsAtRest` alone changes the step, and puts it
 * back at the end.
 */
#include "support/engine_test.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/core/frames.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace hueloom::test {
namespace {

// Rounds up: 0.02 s is 1.2 frames and gives 2. The small subtraction keeps a rounding error from
// adding a frame to a whole number.
int FramesIn(double seconds) {
  return static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6));
}

}  // namespace

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) Engine::current()->RunFrame();
}

void RunSeconds(double seconds) {
  RunFrames(FramesIn(seconds));
}

int RunSecondsAtRest(double seconds) {
  int frames = 0;
  for (double rested = 0; rested < seconds; ++frames) {
    const double left = std::max(seconds - rested, kFrameSeconds);
    // With nothing due, a single step covers all the time left.
    const double step = std::clamp(Frames::TakeDue().value_or(left), kFrameSeconds, left);
    Time::SetFixedStep(step);
    RunFrames();
    rested += step;
  }
  Time::SetFixedStep(kFrameSeconds);
  return frames;
}

std::optional<double> DueAfterFrame() {
  // Throws away earlier requests, so the answer comes from this frame alone.
  Frames::TakeDue();
  RunFrames();
  return Frames::TakeDue();
}

bool RunUntil(const std::function<bool()>& done, double seconds) {
  // `done` is asked before the first frame and again after the last.
  for (int left = FramesIn(seconds); !done(); --left) {
    if (left <= 0) return false;
    RunFrames();
  }
  return true;
}

TestEngine::TestEngine(std::optional<WindowOptions> window) {
  Time::SetFixedStep(kFrameSeconds);
  Random::Seed(1);
  Application::SetDataDir(TempDir() / "data");
  std::filesystem::create_directories(Application::dataDir());
  m_engine.emplace(std::move(window));
}

}  // namespace hueloom::test
