/*
 * Two whole taps are posted before any frame begins, and each frame after that must hand out just
 * one press or release, so that neither tap is lost or merged.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace hueloom {
namespace {

TEST(Input, ADoubleClickWithinOneFrameShowsEveryPressAndRelease) {
  for (const float x : {10.0f, 20.0f}) {
    Input::PostTouchDown(0, {x, 0});
    Input::PostTouchMove(0, {x + 1, 0});
    Input::PostTouchUp(0, {x + 2, 0});
  }

  // The moves to 11 and 21 get no entry of their own.
  const std::pair<TouchPhase, float> expected[] = {
      {TouchPhase::Began, 10}, {TouchPhase::Ended, 12}, {TouchPhase::Began, 20}, {TouchPhase::Ended, 22}};
  for (const auto& [phase, x] : expected) {
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, phase);
    EXPECT_EQ(Input::touches()[0].position.x, x);
  }
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace hueloom
