/*
 * Checks how the detector turns raw touches into begin, stay and end events for one finger at a
 * time. The fixture's handlers write each event to a diary, and every step posts input, runs one
 * frame and compares what that frame wrote.
 */
#include "framework/touch/touch_detector.h"

#include <fmt/format.h>

#include "support/ui_test.h"

namespace hueloom::test {
namespace {

class TouchDetectorTest : public UiTest {
 protected:
  TouchDetectorTest() {
    TouchDetector::CreateMain();
    detector = TouchDetector::main();
    const auto note = [this](const char* what) {
      return [this, what](const TouchInfo& touch) {
        m_diary += fmt::format("{} {}{}; ", what, touch.currentPoint.x, touch.isMoved ? " moved" : "");
      };
    };
    detector->onTouchBegin.Add(note("begin"));
    detector->onTouchStay.Add(note("stay"));
    detector->onTouchEnd.Add(note("end"));
    // Added after the note, so the end is written down first. It ends the touch from inside the
    // detector's own callback, which must not keep the next finger from beginning in that frame.
    detector->onTouchEnd.Add([this] { detector->ForceEndTouch(); });
  }

  std::string Frame() {
    RunFrames();
    // Taking the diary empties it, so each comparison sees one frame only.
    return std::exchange(m_diary, "");
  }

  TouchDetector* detector;

 private:
  std::string m_diary;
};

TEST_F(TouchDetectorTest, FollowsOneFingerAndTakesTheNextInTheFrameThatItLifts) {
  Input::PostTouchDown(1, {10, 0});
  EXPECT_EQ(Frame(), "begin 10; ");
  // Finger 2 is ignored, as finger 1 is still being followed.
  Input::PostTouchDown(2, {20, 0});
  Input::PostTouchMove(1, {15, 0});
  EXPECT_EQ(Frame(), "stay 15 moved; ");
  EXPECT_EQ(Frame(), "stay 15; ");
  Input::PostTouchUp(1, {18, 0});
  Input::PostTouchDown(3, {30, 0});
  // The end carries the last point followed, 15, not the 18 where the finger lifted.
  EXPECT_EQ(Frame(), "end 15; begin 30; ");

  // Disabling drops the touch without an end event, and finger 3, still down, is not picked up
  // again.
  detector->SetEnabled(false);
  detector->SetEnabled(true);
  EXPECT_EQ(Frame(), "");
  EXPECT_FALSE(detector->GetTouchInfo());
}

TEST_F(TouchDetectorTest, LeavesAFingerThatWentDownOnTheUi) {
  Show([] { return kit::Nodes{kit::Box(theme::kInk).Size(200)}; });
  Input::PostTouchDown(1, {324, 576});
  EXPECT_EQ(Frame(), "");
  // Where the finger went down decides: moving off the box does not make it count.
  Input::PostTouchMove(1, {10, 10});
  EXPECT_EQ(Frame(), "");

  detector->ignoredOnUI = false;
  Input::PostTouchDown(2, {324, 576});
  EXPECT_EQ(Frame(), "begin 324; ");
}

}  // namespace
}  // namespace hueloom::test
