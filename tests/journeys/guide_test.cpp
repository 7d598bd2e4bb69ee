/*
 * Plays the new player's guide from the first launch on: what each step permits, how it ends, and
 * how it stands up to resized windows and to a puzzle that lacks the guided piece. Tests start a
 * PlayJourney, wait until the board is playable, then act by touch and look for the guide's nodes.
 * Whatever replaces the assets or the native side has to be set up before the journey starts.
 */
#include "app/data/data_helper.h"
#include "engine/assets/assets.h"
#include "engine/core/routine.h"
#include "engine/input/screen.h"
#include "engine/storage/files.h"
#include "engine/ui/raw_image.h"
#include "journeys/play_journey.h"
#include "support/grid_puzzle.h"
#include "support/scripted_native.h"
#include "views/guide/new_user_guide_manager.h"
#include "views/settings/ui_config_helper.h"

namespace hueloom::test {
namespace {

using Names = std::vector<std::string>;

const std::string kGuidePicture = NewUserGuideManager::NewUserGuide_PicName;
constexpr int kGuidePiece = NewUserGuideManager::NewUserGuide_BlockId;

// The parameter is the window's size at launch.
class FirstLaunch : public testing::TestWithParam<Vec2i> {};

TEST_P(FirstLaunch, LeadsThroughTheGuideAndTheFinishToTheGallery) {
  PlayJourney game({.size = GetParam()});
  game.Run("place all");
  game.Run("until " + kFinishView);
  EXPECT_TRUE(DataHelper::IsPictureHasFinished(kGuidePicture));
  EXPECT_TRUE(FindNode(kFinishView + "/image")->GetComponent<RawImage>()->texture());

  game.Run("tap continue_btn");
  UntilGallery();
  EXPECT_EQ(ShownWindows(), Names{kMainView});

  // The first finished picture has earned an achievement.
  EXPECT_TRUE(FindNode("menu_mine/redPoint"));
  // Opening the panel counts as seeing the achievement, so the red point goes at once.
  TapNode("menu_mine");
  EXPECT_FALSE(FindNode("menu_mine/redPoint"));
}

// Three portrait shapes: 9:16, the taller 9:20 and the broader 3:4.
INSTANTIATE_TEST_SUITE_P(Screens, FirstLaunch,
                         testing::Values(Vec2i(648, 1152), Vec2i(540, 1200), Vec2i(768, 1024)));

TEST(Guide, TheFirstStepAllowsNothingButItsPiece) {
  PlayJourney game;
  UntilPlayable();
  const int pieces = RemainingPieces();
  // Noted before the attempts below: if the slot is still here afterwards, the board has been
  // neither moved nor zoomed.
  const Vec2 slot = SlotOf(kGuidePiece);

  // TapNode throws when the node cannot be tapped, which is the proof that the guide blocks the
  // button.
  EXPECT_THROW(TapNode("magicPropComp/btn"), std::runtime_error);
  Back();
  Drag({100, 500}, {400, 700}, 0.3);
  Wheel({324, 500}, 3);
  const Rect block = WindowRect(FindNode("blockItem"));
  // Starts one block's width to the right, on the neighbouring piece, and aims at the guided slot;
  // the next drag takes the right piece to a wrong place. Neither may change the number of pieces
  // left.
  Drag(block.center() + Vec2(block.width, 0), slot, 0.3);
  Drag(block.center(), {60, 400}, 0.3);
  RunSeconds(0.5);
  EXPECT_EQ(ShownWindows(), Names{kPlayView});
  EXPECT_EQ(SlotOf(kGuidePiece), slot);
  EXPECT_EQ(RemainingPieces(), pieces);
  EXPECT_TRUE(FindNode("blockItem/icon"));
}

// Does what the hand shows: presses the piece, follows the finger and lets go. Exactly one piece
// must be placed by it.
void FollowTheHand() {
  const int pieces = RemainingPieces();
  Press(WindowRect(FindNode("blockItem")).center());
  // The hand keeps moving, so its position is read anew for each of the 60 frames.
  for (int frame = 0; frame < 60; ++frame)
    MoveTo(WindowRect(FindNode("fingerTrans")).center(), kFrameSeconds);
  Release();
  EXPECT_EQ(RemainingPieces(), pieces - 1);
}

// Also in a window that was resized after the guide had begun.
class GuideHand : public testing::TestWithParam<Vec2i> {};

TEST_P(GuideHand, FollowingItPlacesThePiece) {
  PlayJourney game;
  UntilPlayable();
  Screen::SetSize(GetParam());
  RunFrames(3);
  // Y grows downwards, so a lower edge at the window's height means that the strip has settled on
  // the bottom of the resized window.
  EXPECT_NEAR(WindowRect(FindNode("blockItem")).yMax(), GetParam().y, 1);
  FollowTheHand();
}

INSTANTIATE_TEST_SUITE_P(Screens, GuideHand, testing::Values(Vec2i(648, 1152), Vec2i(460, 1100)));

// A window made so wide that the whole strip fits, and back: the strip shows the guided piece again.
TEST(Guide, ItsPieceComesBackIntoTheStripFromAWideWindow) {
  PlayJourney game;
  UntilPlayable();
  const Rect piece = WindowRect(FindNode("blockItem"));
  for (const Vec2i size : {Vec2i(2000, 600), Vec2i(648, 1152)}) {
    Screen::SetSize(size);
    RunSeconds(2);
  }
  EXPECT_EQ(WindowRect(FindNode("blockItem")), piece);
  FollowTheHand();
}

TEST(Guide, TheLaterStepsPassByThemselvesAndByATouch) {
  // Created before the game so that it catches the analytics from the very first event.
  ScriptedNative native;
  PlayJourney game;
  PlacePiece();
  EXPECT_TRUE(FindNode("guideStep2"));
  RunSeconds(2);
  Tap({324, 700});
  RunSeconds(5);
  EXPECT_TRUE(FindNode("guideStep3"));
  EXPECT_NE(RoutineScheduler::SecondsUntilDue(), 0.0) << "waiting for a touch, the loop may rest";
  Tap({324, 700});
  EXPECT_FALSE(FindNode("userGuideComp"));
  // Entering the puzzle, and the start and end of three steps.
  EXPECT_EQ(native.Analytics("act_newuser_guide").size(), 7u);
}

TEST(Guide, APuzzleWithoutTheGuidePieceStillBecomesPlayable) {
  namespace fs = std::filesystem;
  // Works on a copy, so the shipped assets stay as they are for other tests.
  const fs::path assets = TempDir() / "assets";
  fs::copy(Assets::root(), assets, fs::copy_options::recursive);
  const GridPuzzle puzzle(2, 2);
  WriteFileSafely(assets / "JigsawDatas" / (kGuidePicture + ".j"), puzzle.DataFile());
  WriteFileSafely(assets / "JigsawDatas" / (kGuidePicture + ".jpic"), puzzle.ImageFile());
  // Must come before the game starts, so that it loads the replaced puzzle.
  Assets::SetRoot(assets);

  PlayJourney game;
  UntilPlayable();
  EXPECT_FALSE(FindNode("userGuideComp"));
  PlacePiece();
  // The puzzle is 2 by 2, so one placed piece leaves 4 - 1 = 3.
  EXPECT_EQ(RemainingPieces(), 3);
}

TEST(Guide, TheNumbersGuideTakesTwoTapsAndComesOnce) {
  PlayJourney game;
  SkipGuide();
  TapPicture("jig_moon_whale");
  ASSERT_TRUE(RunUntil([] { return FindNode("hideNumberGuide/fingerRect"); }));
  EXPECT_EQ(TextOf("hideNumberGuide/tip"), "Click to hide the numbers on the puzzle pieces.");
  // The back key must not leave the board while the guide waits, and the resize checks that the
  // switch can still be tapped where the new layout puts it.
  Back();
  Screen::SetSize({460, 1100});
  RunFrames(2);
  TapNode("showNumberItem");
  RunSeconds(1.5);
  EXPECT_FALSE(UIConfigHelper::GetShowNumberSwitch());
  EXPECT_EQ(TextOf("hideNumberGuide/tip"), "Click again to unhide numbers.");
  TapNode("showNumberItem");
  RunSeconds(1.5);
  EXPECT_TRUE(UIConfigHelper::GetShowNumberSwitch());
  EXPECT_NEAR(WindowRect(FindNode("rect_topPanel/showNumberItem")).center().y,
              WindowRect(FindNode("btn_Setting")).center().y, 0.5)
      << "the switch is back in its bar, though the window was resized";
  Screen::SetSize({648, 1152});

  Back();
  UntilGallery();
  TapPicture("jig_moon_whale");
  // Long enough for the guide to appear if it were going to come a second time.
  RunSeconds(5);
  EXPECT_EQ(ShownWindows(), Names{kPlayView});
  EXPECT_FALSE(FindNode("hideNumberGuide"));
}

}  // namespace
}  // namespace hueloom::test
