#include "views/play/game_view_progress_comp.h"
#include "support/ui_test.h"

namespace hueloom::test {
namespace {

using ProgressBarTest = UiTest;

// The bar is drawn taller than in the game, so that its round ends span enough pixels to test.
TEST_F(ProgressBarTest, AFillShorterThanItsRoundEndsStaysInsideTheTrack) {
  SceneObject* const shown = Show([] {
    return kit::Nodes{GameViewProgressComp::Layout().Size(800, 100).At(kit::Anchor::UpperLeft, 100, 100)};
  });
  // 16 units wide: a sixth of the round end, which the track's circle bounds.
  shown->GetComponentInChildren<GameViewProgressComp>()->SetProgress(0.02f);
  RunFrames();
  const std::pair<Vec2, Color> expected[] = {
      {{104, 110}, theme::kPaper},  // Outside the track's round end, top and bottom.
      {{104, 190}, theme::kPaper},   {{108, 150}, theme::kPrimary},
      {{113, 125}, theme::kPrimary}, {{124, 150}, theme::kBoard},  // Past the fill's own width.
  };
  const Bitmap shot = TakeShot("progress_bar_low");
  for (const auto& [point, color] : expected)
    EXPECT_TRUE(Shows(shot, point, color)) << point.x << ", " << point.y;
}

}  // namespace
}  // namespace hueloom::test
