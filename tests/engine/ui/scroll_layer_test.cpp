#include <functional>

#include "engine/core/frames.h"
#include "engine/input/screen.h"
#include "engine/render/driver_calls.h"
#include "engine/render/render_loop.h"
#include "engine/render/row_ring.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "support/ui_test.h"

namespace hueloom::test {
namespace {

using namespace kit;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
// The list's height in window pixels.
constexpr int kViewRows = 720;

// A list 1200 high of ten labelled rows 300 high, drawn through its layer while it moves.
class ScrollLayerTest : public UiTest {
 protected:
  ScrollLayerTest() {
    Show([this] {
      Nodes rows;
      for (int i = 0; i < 10; ++i) {
        rows.push_back(Box(i % 2 ? theme::kInk : kRed, 40)
                           .Height(300)
                           .Add({Value("Row " + std::to_string(i), 80, theme::kPaper)})
                           .Into(boxes));
      }
      return Nodes{ScrollColumn(rows).Gap(0).Height(1200).At(Anchor::UpperCenter).As(list)};
    });
    list->SetLayered(theme::kPaper);
    Frame();
  }

  // A frame, drawn on the screen, which keeps what it showed.
  static void Frame() {
    RunFrames(1);
    RenderLoop::DrawFrame();
  }

  // One frame in which the content moves by `units` canvas units.
  void MoveBy(float units) {
    list->SetContentAnchoredPosition(list->content->anchoredPosition() + Vec2(0, units));
    Frame();
  }

  Ref<ScrollRect> list;
  std::vector<Ref<Image>> boxes;
};

int DifferingPixels(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (size_t i = 0; i + 3 < a.pixels.size(); i += Bitmap::kChannels)
    count += !std::equal(&a.pixels[i], &a.pixels[i + 3], &b.pixels[i]);
  return count;
}

// What the screen holds, and the same frame drawn whole from nothing.
std::pair<Bitmap, Bitmap> ShownAndWhole() {
  Bitmap shown = RenderLoop::ReadScreen();
  RenderLoop::Invalidate();
  RenderLoop::DrawFrame();
  return {std::move(shown), RenderLoop::ReadScreen()};
}

// 50 canvas units are 30 pixels: the moving frames show the rows where the frame at rest does, and only the
// rasteriser's placement of a triangle on the screen may tell them apart. The ring's rows cover all that such
// a frame changes, so the screen beneath them is not cleared.
TEST_F(ScrollLayerTest, AMoveShowsTheListAsAtRestAndDrawsOnlyTheRowsThatCameIntoView) {
  std::int64_t drawn = RowRing::stripsDrawn();
  MoveBy(50);
  EXPECT_GE(RowRing::stripsDrawn() - drawn, kViewRows / RowRing::kStrip) << "the first frame draws it all";
  for (int frame = 0; frame < 6; ++frame) {
    drawn = RowRing::stripsDrawn();
    {
      const DriverCalls calls;
      MoveBy(50);
      EXPECT_EQ(calls.colourClears, 0U) << "frame " << frame;
    }
    EXPECT_LE(RowRing::stripsDrawn() - drawn, 3) << "30 rows came into view at frame " << frame;
    const auto [shown, whole] = ShownAndWhole();
    EXPECT_EQ(DifferingPixels(shown, whole), 0) << "frame " << frame;
  }
  const Bitmap moving = RenderLoop::ReadScreen();
  Frame();
  const Bitmap resting = RenderLoop::ReadScreen();
  EXPECT_LT(DifferingPixels(moving, resting), 648 * kViewRows / 100);
  EXPECT_TRUE(Shows(resting, {100, 600}, theme::kInk));
}

// A row that changes colour between two frames of a move, and one that moved there from elsewhere, as a
// list that recycles its cells moves them.
TEST_F(ScrollLayerTest, WhatChangesWhileTheListMovesIsDrawnAgain) {
  MoveBy(50);
  boxes[1]->SetColor(kBlue);
  boxes[0]->rectTransform()->SetAnchoredPosition(boxes[0]->rectTransform()->anchoredPosition() -
                                                 Vec2(0, 1500));
  MoveBy(50);
  EXPECT_TRUE(Shows(RenderLoop::ReadScreen(), {100, 350}, kBlue));
  EXPECT_TRUE(Shows(RenderLoop::ReadScreen(), {100, 150}, theme::kPaper)) << "the first row went";
  const auto [shown, whole] = ShownAndWhole();
  EXPECT_EQ(DifferingPixels(shown, whole), 0);
}

// At rest, and in the frame that comes to rest, the list is drawn as it would be without its layer.
TEST_F(ScrollLayerTest, AtRestTheListIsDrawnAsWithoutItsLayer) {
  MoveBy(50);
  MoveBy(33.3f);
  Frame();
  const Bitmap layered = RenderLoop::ReadScreen();
  list->SetLayered(std::nullopt);
  RenderLoop::Invalidate();
  Frame();
  EXPECT_EQ(DifferingPixels(layered, RenderLoop::ReadScreen()), 0);
}

// The list that stops is drawn at rest in the next frame, so a sleeping loop must not skip that frame.
TEST_F(ScrollLayerTest, AListThatStopsAsksForTheFrameThatDrawsItAtRest) {
  Frame();
  ASSERT_EQ(Frames::TakeDue(), std::nullopt) << "a list at rest sleeps";
  // The move is made in a frame, as a drag makes it, and what it asked is taken at the end of that frame.
  list->SetContentAnchoredPosition(list->content->anchoredPosition() + Vec2(0, 33.3f));
  Frames::TakeDue();
  Frame();
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "the frame after the last move draws the list at rest";
  Frame();
  EXPECT_EQ(Frames::TakeDue(), std::nullopt);
}

// Content that shrinks in the layout of a frame, after the list's late update, is left past its end: the
// list asks for the frames that spring it back, as a sleeping loop plays them.
TEST_F(ScrollLayerTest, ContentThatShrinksPastItsEndSpringsBackAtRest) {
  list->SetVerticalNormalizedPosition(0);
  Frame();
  ASSERT_EQ(DueAfterFrame(), std::nullopt) << "at rest at its end";
  for (int i = 6; i < 10; ++i) boxes[i]->sceneObject()->SetActive(false);
  Frame();
  ASSERT_LT(list->verticalNormalizedPosition(), -0.1f) << "past its end";
  int frames = 0;
  while (Frames::TakeDue() && frames++ < 120) Frame();
  EXPECT_NEAR(list->verticalNormalizedPosition(), 0, 1e-3) << "after " << frames << " frames";
}

// A copy of rows neither blends nor rounds corners: a list that is faded, or clipped with rounded corners,
// moves drawn as it is, as it would be without its layer.
TEST_F(ScrollLayerTest, AFadedOrRoundedListMovesDrawnAsItIs) {
  CanvasGroup* const group = list->sceneObject()->AddComponent<CanvasGroup>();
  RectMask2D* const mask = list->GetComponent<RectMask2D>();
  const std::vector<std::pair<const char*, std::function<void(bool)>>> cases = {
      {"faded", [group](bool on) { group->SetAlpha(on ? 0.5f : 1); }},
      {"rounded", [mask](bool on) { mask->SetCornerRadius(on ? 120 : 0); }},
  };
  for (const auto& [name, set] : cases) {
    SCOPED_TRACE(name);
    set(true);
    const std::int64_t drawn = RowRing::stripsDrawn();
    MoveBy(50);
    EXPECT_EQ(RowRing::stripsDrawn(), drawn);
    const Bitmap layered = RenderLoop::ReadScreen();
    list->SetLayered(std::nullopt);
    RenderLoop::Invalidate();
    Frame();
    EXPECT_EQ(DifferingPixels(layered, RenderLoop::ReadScreen()), 0);
    list->SetLayered(theme::kPaper);
    set(false);
  }
}

// A window reshaped while the list moves: the ring takes the list's new width and height at once.
TEST_F(ScrollLayerTest, AListReshapedWhileItMovesShowsWhatItWouldWithoutItsLayer) {
  MoveBy(50);
  for (const Vec2i size : {Vec2i(540, 1000), Vec2i(700, 1300)}) {
    SCOPED_TRACE(size.x);
    Screen::SetSize(size);
    const std::int64_t drawn = RowRing::stripsDrawn();
    MoveBy(50);
    MoveBy(50);
    EXPECT_GT(RowRing::stripsDrawn(), drawn) << "drawn through the ring";
    const auto [shown, whole] = ShownAndWhole();
    EXPECT_EQ(DifferingPixels(shown, whole), 0);
    list->SetLayered(std::nullopt);
    RenderLoop::Invalidate();
    Frame();
    EXPECT_LT(DifferingPixels(shown, RenderLoop::ReadScreen()), size.x * size.y / 20);
    list->SetLayered(theme::kPaper);
  }
}

}  // namespace
}  // namespace hueloom::test
