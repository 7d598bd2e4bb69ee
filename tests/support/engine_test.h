#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/application/engine.h"
#include "support/sandbox.h"

namespace hueloom::test {

inline constexpr double kFrameSeconds = 1.0 / 60;

// These run the current engine.
void RunFrames(int count = 1);
void RunSeconds(double seconds);
// Runs `seconds` as a loop at rest would, and answers how many frames that took: each frame comes when the
// one before said it was due, and none sooner than the target rate allows.
int RunSecondsAtRest(double seconds);
// What `Frames` was asked in one more frame, apart from what was asked before it.
std::optional<double> DueAfterFrame();
// False if `seconds` of frames passed without `done` holding.
[[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds = 30);

// An engine on a stepped 60 Hz clock with seeded randomness, its data folder in TempDir, and no game.
class TestEngine {
 public:
  explicit TestEngine(std::optional<WindowOptions> window = std::nullopt);

 private:
  std::optional<Engine> m_engine;
};

// For tests of logic: no window and no GL.
class EngineTest : public testing::Test {
  TestEngine m_engine;
};

// With an off-screen window, for tests that make textures or draw.
class GraphicsTest : public testing::Test {
  TestEngine m_engine{WindowOptions{.size = Vec2i(648, 1152), .offscreen = true, .drawEveryFrame = false}};
};

}  // namespace hueloom::test
