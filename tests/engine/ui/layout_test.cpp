/*
 * Builds small node trees on a canvas 1080 wide and 1920 high and compares the resulting
 * rectangles, measured from the top left with y downwards. Anchored rectangles are expected to
 * follow a change at once, while rows and columns are laid out again by a frame or by
 * RebuildLayout.
 */
#include "engine/input/screen.h"
#include "support/ui_test.h"

namespace hueloom::test {
namespace {

using namespace kit;
using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchoredRectanglesFollowTheirParentAndTheScreen) {
  Ref<RectTransform> panel;
  Ref<RectTransform> corner;
  Show([&] {
    return Nodes{Stack({Stack().Size(100, 50).At(Anchor::LowerRight, 10, 20).As("corner", corner)})
                     .Inset(40, 100, 60, 200)
                     .As("panel", panel)};
  });
  // The insets are left, top, right and bottom: 1080 - 40 - 60 is 980 and 1920 - 100 - 200 is
  // 1620.
  EXPECT_EQ(CanvasRect("panel"), (Rect{40, 100, 980, 1620}));
  EXPECT_EQ(CanvasRect("corner"), (Rect{910, 1650, 100, 50}));

  // Moves the right edge from 60 to 160 inside the canvas and leaves the top at 100, so the corner
  // shifts by 100.
  panel->SetOffsetMax({-160, -100});
  EXPECT_EQ(CanvasRect("corner").x, 810) << "at once, without a frame";
  corner->SetPosition(panel->position());
  EXPECT_EQ(CanvasRect("corner").max(), CanvasRect("panel").center()) << "its pivot is its corner";

  // The width stays 1080 units, a scale of 0.6, so the height is 1452 / 0.6 = 2420, less the
  // insets of 300.
  Screen::SetSize({648, 1452});
  EXPECT_NEAR(panel->size().y, 2120, 0.01)
      << "a taller screen makes a taller canvas, before the frame's updates";
  RunFrames();
  EXPECT_NEAR(panel->size().y, 2120, 0.01);
}

TEST_F(LayoutTest, RowsShareRoomAndCloseUpBehindHiddenChildren) {
  Ref<SceneObject> fixed;
  Show([&] {
    return Nodes{Row({Stack().Size(200, 40).As("fixed", fixed), Value("a long text").Grow().Name("one"),
                      Stack().Grow(3).Name("three"), Stack().Size(10).At(Anchor::UpperLeft).Name("floating")})
                     .Gap(20)
                     .Pad(20, 10)
                     .FillWidth()
                     .Height(100)
                     .At(Anchor::UpperLeft)};
  });
  // Padding, two gaps and the fixed child leave 1080 - 40 - 40 - 200 = 800, shared 1 to 3 whatever
  // the text's own width. The anchored child takes no part.
  EXPECT_EQ(CanvasRect("fixed"), (Rect{20, 30, 200, 40}));
  EXPECT_EQ(CanvasRect("one").width, 200);
  EXPECT_EQ(CanvasRect("three"), (Rect{460, 10, 600, 80}));
  EXPECT_EQ(CanvasRect("floating"), (Rect{0, 0, 10, 10}));

  fixed->SetActive(false);
  RunFrames();
  // With one gap fewer, 1020 is shared as 255 and 765, and the last child starts at 20 + 255 + 20.
  EXPECT_EQ(CanvasRect("three"), (Rect{295, 10, 765, 80}));
}

TEST_F(LayoutTest, HeightsFollowWidthsAndAnUnchangedLayoutLeavesAnimationsAlone) {
  Ref<RectTransform> square;
  Ref<Text> label;
  Show([&] {
    return Nodes{
        Column({Picture().Aspect(2).As("picture", square),
                Grid(2, {100, 50}, {Stack(), Stack(), Stack().Name("third")}).Gap(10), Value("a").As(label)})
            .Gap(0)
            .Width(400)
            .At(Anchor::UpperLeft)};
  });
  EXPECT_EQ(CanvasRect("picture"), (Rect{0, 0, 400, 200}));
  // The grid is 210 wide and centred in 400; its second row starts 60 below the picture's 200.
  EXPECT_EQ(CanvasRect("third"), (Rect{95, 260, 100, 50}));

  // Stands in for a running animation: the rebuild finds the picture's place unchanged and so must
  // not write it back.
  square->SetAnchoredPosition(square->anchoredPosition() + Vec2(30, 0));
  label->SetText("a\nb");
  FindNode("column")->RebuildLayout();
  EXPECT_EQ(CanvasRect("column").height, 415);
  EXPECT_EQ(CanvasRect("picture").x, 30);
}

TEST_F(LayoutTest, AWindowMadeAsARootKeepsItsShapeBelowTheCanvas) {
  const Template window("window", [](SceneObject* root) { Window(root).Add({Stack().Name("inside")}); });
  // Built with no parent, the window must still stretch to the canvas it is put under later.
  window.Instantiate()->SetParent(canvas->sceneObject());
  EXPECT_EQ(CanvasRect("inside"), (Rect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace hueloom::test
