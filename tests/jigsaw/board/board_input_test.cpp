/*
 * Plays taps, drags, pinches, wheel turns and long presses on a real board and checks where it
 * ends up. The fixture opens a three by three puzzle and records the board's events as short
 * strings, so a test can compare both their kind and their order. Positions are measured through a
 * slot's place on screen, which shifts with every move or zoom of the board. Time advances only
 * when a test runs frames or seconds, so each gesture needs such a run before its result is read.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "jigsaw/pjigsaw_setting.h"
#include "support/board_table.h"
#include "support/gestures.h"
#include "support/grid_puzzle.h"

namespace hueloom::test {
namespace {

namespace hub = PJigsawResponse::Jigsaw;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMiddle = GridPuzzle::Id(5);
constexpr int kCorner = GridPuzzle::Id(1);

class BoardInputTest : public testing::Test, public BoardTable, public Object {
 protected:
  BoardInputTest() {
    const GridPuzzle puzzle(3, 3);
    EXPECT_TRUE(Open(puzzle.DataFile(), puzzle.ImageFile()));
    input().onPressUp.Add(this, [this] { m_events.push_back("tap"); });
    hub::onChunkLongPress.Add(this, [this](const ChunkLongPressArgs& args) {
      m_events.push_back(fmt::format("held {}", args.chunkID));
    });
    hub::onNeedShowOrHideChunkList.Add(this, [this](const NeedShowOrHideChunkListArgs& args) {
      m_events.push_back(args.show ? "strip" : "no strip");
    });
  }

  // In window pixels, as gestures take them.
  Vec2 At(int chunkID) const { return FlipY(Slot(chunkID)); }
  // Empties the list as it returns it, so the next check sees new events only.
  std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }
  bool IsRingShown() const { return input().longPressProgressObj->sceneObject()->activeSelf(); }

  // Leaves both fingers down.
  static void Pinch(Vec2 middle, float fromSpan, float toSpan) {
    // Sixty steps follow the initial touch, and the loop includes the last frame so that the span
    // ends exactly at toSpan. From 50 to 3000 the span is 1525 at frame 30, which puts each finger
    // 762.5 from the middle.
    constexpr int kFrames = 60;
    for (int frame = 0; frame <= kFrames; ++frame) {
      const Vec2 half(Lerp(fromSpan, toSpan, float(frame) / kFrames) / 2, 0);
      const auto post = frame == 0 ? Input::PostTouchDown : Input::PostTouchMove;
      post(1, FlipY(middle - half));
      post(2, FlipY(middle + half));
      RunFrames();
    }
  }

  std::vector<std::string> m_events;
};

TEST_F(BoardInputTest, ATapZoomsInOnItsPointOnlyWhileTheStripIsHidden) {
  Tap(At(kCorner));
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(zoom(), 2);
  // World zero is the middle of the view, so the tapped slot has been brought there.
  EXPECT_LT(glm::distance(Slot(kCorner), board().WorldPosToScreenPos(Vec3(0))), 1);
  Tap(At(kCorner));
  // The first tap zoomed in, which brought out the strip, and was not reported as a tap; the
  // second, with the strip showing, was.
  EXPECT_THAT(TakeEvents(), ElementsAre("strip", "tap"));

  input().DoReset();
  PJigsawSetting::AllowAutoScaleOnClick = false;
  Tap(At(kCorner));
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(zoom(), 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("tap"));
}

TEST_F(BoardInputTest, TheBoardFollowsTheFingerAndGlidesOnlyAfterAFlick) {
  const Vec2 start = At(kMiddle);
  // 100 pixels in half a second is slow enough that the board stops with the finger.
  Drag(start, start + Vec2(80, 60), 0.5);
  RunSeconds(1);
  EXPECT_LT(glm::distance(At(kMiddle), start + Vec2(80, 60)), 4);

  input().DoReset();
  // 80 pixels in 0.08 seconds is a flick, after which the board must glide well past the finger's
  // last point.
  Drag(start, start + Vec2(80, 0), 0.08);
  RunSeconds(1);
  EXPECT_GT(At(kMiddle).x, start.x + 150);
  // Repeated flicks push the board against its right limit, where it must stop exactly.
  for (int i = 0; i < 3; ++i) Drag({100, 600}, {600, 600}, 0.08);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(input().transform()->position().x, input().clampInfo_11->right);
  EXPECT_THAT(m_events, IsEmpty());
}

TEST_F(BoardInputTest, AGlidePlayedAtRestEndsWhereOnePlayedEveryFrameEnds) {
  const Vec2 start = At(kMiddle);
  const auto glideFor = [&](bool atRest) {
    input().DoReset();
    Drag(start, start + Vec2(80, 0), 0.08);
    // Both arms of the conditional must have the same type, so the result of the first is cast to
    // void.
    atRest ? void(RunSecondsAtRest(0.5)) : RunSeconds(0.5);
    return At(kMiddle);
  };
  const Vec2 everyFrame = glideFor(false);
  // Without a real glide the comparison below would hold trivially.
  ASSERT_GT(everyFrame.x, start.x + 100);
  EXPECT_EQ(glideFor(true), everyFrame);
}

TEST_F(BoardInputTest, NothingMovesTheBoardFromOverAWindowOrWithoutControl) {
  const Vec2 start = At(kMiddle);
  // Ends with an exact comparison, as even a tiny shift would mean that a gesture got through.
  const auto tryEverything = [&] {
    Drag(start, start + Vec2(200, 0), 0.3);
    Tap(start);
    Wheel(start, 3);
    RunSeconds(0.5);
    EXPECT_EQ(At(kMiddle), start);
    EXPECT_THAT(m_events, IsEmpty());
  };
  board().SetAllowCtrl(false);
  tryEverything();
  board().SetAllowCtrl(true);
  SceneObject* canvas = RectTransform::Create("canvas")->sceneObject();
  canvas->AddComponent<Canvas>();
  RectTransform::Create("cover", canvas)
      ->sceneObject()
      ->AddComponent<Image>()
      ->rectTransform()
      ->SetSize({300, 300});
  RunFrames();
  // Control is back on, so now only the image lying over the board can stop the gestures.
  tryEverything();
}

TEST_F(BoardInputTest, ALongPressNamesTheSlotOnlyWhileTheStripShowsAndIsNeverATap) {
  PJigsawSetting::AllowAutoScaleOnClick = false;
  // The ring must be absent at 0.1 seconds, is sampled at 0.4 after the finger has wandered, and
  // must be gone again by 1.0. The result is what the middle sample showed.
  const auto hold = [this](Vec2 wander) {
    Press(At(kMiddle));
    RunSeconds(0.1);
    EXPECT_FALSE(IsRingShown());
    MoveTo(At(kMiddle) + wander, 0.3);
    const bool ringShown = IsRingShown();
    RunSeconds(0.6);
    EXPECT_FALSE(IsRingShown());
    Release();
    return ringShown;
  };
  // At rest the strip is hidden, so a long hold shows no ring and reports nothing, not even a tap.
  EXPECT_FALSE(hold({0, 0}));
  EXPECT_THAT(TakeEvents(), IsEmpty());
  input().ApplyScale(Vec3(2), true);
  EXPECT_TRUE(hold({12, 0}));
  EXPECT_THAT(TakeEvents(), ElementsAre("strip", "held 105"));
  // Wandering 12 pixels still counts as holding still, but 20 calls off the long press and leaves
  // the touch a tap.
  EXPECT_FALSE(hold({20, 0}));
  EXPECT_THAT(TakeEvents(), ElementsAre("tap"));
}

TEST_F(BoardInputTest, APinchHoldsItsPivotAndSpringsBackFromBeyondTheLimits) {
  const Vec2 pivot = At(kCorner);
  const struct {
    float fromSpan, toSpan, heldAbove, heldBelow, settled;
  } pinches[] = {{50, 3000, 10.5f, 17, 10}, {6000, 50, 0.599f, 0.9f, 1}};
  for (const auto& pinch : pinches) {
    Pinch(pivot, pinch.fromSpan, pinch.toSpan);
    EXPECT_GT(zoom(), pinch.heldAbove);
    EXPECT_LT(zoom(), pinch.heldBelow);
    Release(1);
    Release(2);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(zoom(), pinch.settled);
    EXPECT_LT(glm::distance(At(kCorner), pivot), 1);
  }
  EXPECT_THAT(m_events, ElementsAre("strip", "no strip"));
}

TEST_F(BoardInputTest, AWheelNotchZoomsAboutThePointerAlikeAtEveryFrameRate) {
  const Vec2 pivot = At(kCorner);
  for (const double frameRate : {20, 60, 144}) {
    Time::SetFixedStep(1 / frameRate);
    input().DoReset();
    Wheel(pivot, 2);
    RunFrames(100);
    // Each notch multiplies the zoom by 1.25, so two give 1.5625 whatever the step: 100 frames
    // last five seconds at 20 a second and about 0.7 at 144.
    EXPECT_NEAR(zoom(), 1.25f * 1.25f, 0.001f);
    EXPECT_LT(glm::distance(At(kCorner), pivot), 1);
  }
  // Thirty notches out would take the zoom to about 0.002, but the wheel stops at 1.
  Wheel(pivot, -30);
  RunFrames(100);
  EXPECT_FLOAT_EQ(zoom(), 1);
}

TEST_F(BoardInputTest, TheStripIsAskedForOnceACrossingAndSurvivesTheWandsReset) {
  // The strip shows above 1.02 and not at it: 1.021 brings it out, 3 does not ask again, and the
  // return to 1.02 hides it.
  for (const float scale : {1.02f, 1.021f, 3.0f, 1.02f}) input().ApplyScale(Vec3(scale), true);
  EXPECT_THAT(TakeEvents(), ElementsAre("strip", "no strip"));
  board().PlayGuideScaleTween(
      [this] { board().PlayHintResetScaleTween([this] { m_events.push_back("reset"); }); }, 4);
  RunSeconds(1);
  // The reset goes to 1.1 rather than 1, which is above the strip's threshold, so no "no strip" is
  // reported.
  EXPECT_FLOAT_EQ(zoom(), 1.1f);
  // The zoom is already there, so the callback runs within the call and no time needs to pass.
  board().PlayHintResetScaleTween([this] { m_events.push_back("at once"); });
  EXPECT_THAT(TakeEvents(), ElementsAre("strip", "reset", "at once"));
}

}  // namespace
}  // namespace hueloom::test
