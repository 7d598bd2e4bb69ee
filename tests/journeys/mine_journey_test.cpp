/*
 * Plays the game through its windows to check the player's own puzzles, the settings, the rating
 * window and the way out. A game object comes up first; the test then taps nodes by name and runs
 * the game until the expected window or state appears. Tests that span a restart play the earlier
 * game in InFreshProcess and rely on the files it leaves in the data folder for the next one to
 * read.
 */
#include <gmock/gmock.h>

#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "app/storage/path_define.h"
#include "engine/codec/image.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/raw_image.h"
#include "framework/sound/sound_manager.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "journeys/play_journey.h"
#include "net/pictures/agents/base_picture_comp.h"
#include "support/returning_player.h"
#include "support/scripted_native.h"
#include "views/gallery/gallery_main_list_item.h"
#include "views/settings/ui_config_helper.h"

namespace hueloom::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void TapAndRest(std::string_view node) {
  TapNode(node);
  RunSeconds(1);
}

// Keeps the order of the cells, so ElementsAre checks the order and the number of the pictures as
// well as their names.
std::vector<std::string> ShownPictures() {
  std::vector<std::string> names;
  for (const GalleryMainListItem* cell : ShownPictureCells()) names.push_back(cell->GetPictureName());
  return names;
}

// Waits for the board before it counts the pieces left. It returns right after the tap on the
// button, so callers wait for the next window themselves.
void FinishOpenPuzzle() {
  UntilPlayable();
  PlacePieces(RemainingPieces());
  UntilWindow(kFinishView);
  TapNode("continue_btn");
}

// Starts `picture`, places two of its pieces and goes back, to the tab of the player's puzzles.
void StartAndLeaveAfterTwoPieces(const std::string& picture) {
  TapPicture(picture);
  PlacePieces(2);
  Back();
  UntilGallery();
  TapAndRest("menu_mine");
}

TEST(MyPuzzles, APictureMovesFromInProgressToFinished) {
  ReturningPlayer player;
  TapAndRest("menu_mine");
  EXPECT_THAT(ShownPictures(), IsEmpty());
  // The empty tab's button leads to a list that has pictures to start; TapPicture throws if it
  // cannot find the wanted one there.
  TapAndRest("notFinish_noneBtn");

  const std::string picture = "jig_moon_whale";
  StartAndLeaveAfterTwoPieces(picture);
  EXPECT_THAT(ShownPictures(), ElementsAre(picture));

  // A picture already started opens the detail view first, and its color_btn goes on to the board.
  TapPicture(picture);
  UntilWindow(kDetailView);
  TapNode("color_btn");
  FinishOpenPuzzle();
  UntilGallery();
  EXPECT_THAT(ShownPictures(), IsEmpty());
  // A swipe of 500 to the left turns from the puzzles in progress, now empty, to the finished
  // ones.
  Drag({600, 700}, {100, 700}, 0.2);
  RunSeconds(1);
  EXPECT_THAT(ShownPictures(), ElementsAre(picture));
  EXPECT_TRUE(FindNode("finished/selectedBg"));
  TapAndRest("notFinish");
  EXPECT_TRUE(FindNode("notFinish_nonPic"));
}

// Looks the cell up anew on each call and answers null when the picture is not shown, so tests
// assert the result before they use it.
const BasePictureComp* ShownThumbnail(const std::string& picture) {
  for (const GalleryMainListItem* cell : ShownPictureCells()) {
    if (cell->GetPictureName() == picture) return cell->sceneObject()->GetComponent<BasePictureComp>();
  }
  return nullptr;
}

// A returning player starts `picture`, places a piece and goes back to the gallery.
void StartWithOnePiece(const std::string& picture) {
  // The player is local, so its destructor has run before the caller touches the files.
  ReturningPlayer player;
  TapPicture(picture);
  UntilPlayable();
  PlacePieces(1);
  Back();
  UntilGallery();
}

TEST(MyPuzzles, AStartedPuzzleOpensWithoutItsThumbnailWhichComesBackWhenTheFileWasZeroed) {
  const std::string picture = "jig_spring_tulips";
  InFreshProcess([&] {
    StartWithOnePiece(picture);
    const std::string thumbnail = PathDefine::GetPicTexturePath(picture, PicTextureType::NoPaint_Low);
    // The zeroed file keeps its old length, so neither its presence nor its size gives the damage
    // away; only its content does.
    const auto size = std::filesystem::file_size(thumbnail);
    ASSERT_TRUE(WriteFileSafely(thumbnail, Bytes(size, 0)));
  });
  InFreshProcess([&] {
    // Offline, the thumbnail cannot be downloaded again, so it stays unready, and the picture must
    // open all the same.
    ReturningPlayer player({.offline = true});
    TapAndRest("menu_mine");
    ASSERT_TRUE(ShownThumbnail(picture));
    EXPECT_FALSE(ShownThumbnail(picture)->TextureIsReady());
    TapPicture(picture);
    UntilWindow(kDetailView);
  });

  const ReturningPlayer player;
  TapAndRest("menu_mine");
  ASSERT_TRUE(ShownThumbnail(picture));
  EXPECT_TRUE(RunUntil([&] { return ShownThumbnail(picture)->TextureIsReady(); }));
  // A ready texture says nothing about the disk, so the file is read and decoded too: zeros left
  // in it would fail here.
  const auto file = ReadFile(PathDefine::GetPicTexturePath(picture, PicTextureType::NoPaint_Low));
  EXPECT_TRUE(file && DecodeImage(*file));
}

// The digests of the downloads say which cached files are current; the settings hold only their version.
TEST(MyPuzzles, AStartedPuzzleOpensOfflineFromItsCacheAfterTheSettingsFileIsLost) {
  const std::string picture = "jig_spring_tulips";
  InFreshProcess([&] {
    StartWithOnePiece(picture);
    // The removal answers false if there was no such file, so this also proves that the settings
    // were there to lose.
    ASSERT_TRUE(std::filesystem::remove(TempDir() / "data/preferences.db"));
  });
  InFreshProcess([&] {
    const ReturningPlayer player({.offline = true});
    TapAndRest("menu_mine");
    TapPicture(picture);
    UntilWindow(kDetailView);
    TapNode("color_btn");
    UntilPlayable();
    const auto record = PJigsawUtil::LoadRecordData(picture);
    // The one piece is the one placed before the restart. A missing record counts as 0 and fails
    // the check instead of being dereferenced.
    EXPECT_EQ(record ? record->finishedTiles.size() : 0, 1u);
  });
  EXPECT_FALSE(std::filesystem::exists(PathDefine::GetNetConfigPath("__MD5ConfigData") + ".damaged"));
}

TEST(Settings, TheSwitchesSurviveARestart) {
  InFreshProcess([] {
    ReturningPlayer player;
    TapAndRest("setBtn");
    // Sound is tapped twice and ends where it began, on; music and vibration are tapped once and
    // end off. The next process must read back this mix, which neither all defaults nor all
    // switched off would give.
    for (const char* row : {"item_Music", "item_Sound", "item_Vibrate", "item_Sound"}) TapAndRest(row);
    Back();
    RunSeconds(1);
    EXPECT_EQ(ShownWindows(), std::vector{kMainView});
  });

  const ReturningPlayer player;
  EXPECT_FALSE(UIConfigHelper::GetMusicSwitch());
  EXPECT_FALSE(UIConfigHelper::GetShakeSwitch());
  EXPECT_TRUE(UIConfigHelper::GetSoundSwitch());
}

TEST(Settings, TheSoundRowClicksOnlyWhenItTurnsSoundOn) {
  ReturningPlayer player;
  TapAndRest("setBtn");
  // The sound starts switched on, so the first tap turns it off in silence and the second turns it
  // on with a click.
  for (const bool isOn : {false, true}) {
    TapNode("item_Sound");
    // Asked straight after the tap, before the second of rest in which a short click could end.
    EXPECT_EQ(SoundManager::Instance()->IsSoundPlaying("UI_Click_Button"), isOn);
    RunSeconds(1);
  }
}

// The parameter pairs the number of stars given with the native call that must follow.
class RateUs : public testing::TestWithParam<std::pair<int, std::string>> {};

TEST_P(RateUs, ComesAfterTheSecondFinishedPictureAndLeadsOnByTheStars) {
  const auto& [stars, nativeCall] = GetParam();
  ScriptedNative native;
  PlayJourney game;
  // The first launch leads straight to a puzzle, so there is no picture to tap before this one.
  FinishOpenPuzzle();
  UntilGallery();
  EXPECT_FALSE(GamePrefs::GetBool(GamePrefsKey::IsShownCommentWindow));

  TapPicture("jig_moon_whale");
  FinishOpenPuzzle();
  UntilWindow("Panel_Comment");
  // With no star chosen the button must do nothing: the count stays 0, and the window stays open
  // for the star tapped next.
  Tap(WindowRect(FindNode("rateBtn")).center());
  EXPECT_EQ(GamePrefs::GetInt(GamePrefsKey::CommentStarCount), 0);
  TapNode("star" + std::to_string(stars));
  TapAndRest("rateBtn");

  EXPECT_EQ(GamePrefs::GetInt(GamePrefsKey::CommentStarCount), stars);
  EXPECT_EQ(native.CallsOf(nativeCall).size(), 1u);
  EXPECT_FALSE(IsWindowShown("Panel_Comment"));
}

// Four and five stars are the two sides of the boundary: four leads to the mail, five to the
// rating.
INSTANTIATE_TEST_SUITE_P(Stars, RateUs,
                         testing::Values(std::pair{4, "SendAndroidEMail"}, std::pair{5, "TurnToRate"}));

TEST(Quitting, ANewPlayerIsOfferedTheSurveyOnceAndThenOnlyAsked) {
  PlayJourney game;
  SkipGuide();
  Back();
  UntilWindow("Panel_QuitGameTip_pro");
  TapNode("btn_questionnaire");
  // The pause and resume stand for the player leaving for the survey and coming back, which brings
  // the thanks.
  game.Run("pause");
  game.Run("resume");
  UntilWindow("Panel_ThankYou");
  TapAndRest("Panel_ThankYou/btn_close");

  Back();
  UntilWindow("Panel_QuitGameTip");
  TapAndRest("btn_no");
  EXPECT_FALSE(Application::isQuitting());
  Back();
  UntilWindow("Panel_QuitGameTip");
  TapNode("btn_ok");
  EXPECT_TRUE(RunUntil(Application::isQuitting, 2));
}

// The thumbnails of the tab that the home window does not show are kept for the player's way back to it: a
// puzzle played from the other tab leaves them as they were, rather than letting them go under the board and
// decoding them again as it leaves.
TEST(MyPuzzles, TheThumbnailsOfTheTabNotShownKeepTheirStorageWhileAPuzzleIsPlayed) {
  ReturningPlayer player;
  const std::string picture = "jig_moon_whale";
  StartAndLeaveAfterTwoPieces(picture);
  ASSERT_THAT(ShownPictures(), ElementsAre(picture));
  // The reference keeps the texture object alive whatever becomes of its cell, so it can still be
  // asked about its storage later. The cast gives null for another kind of texture, which the
  // assertion catches.
  const Ref<Texture2D> thumbnail = dynamic_cast<Texture2D*>(ShownThumbnail(picture)->rawImage->texture());
  ASSERT_TRUE(thumbnail);
  // Changing the tab alone must not drop the storage; with that settled, a later failure points to
  // the puzzle.
  TapAndRest("menu_gallery");
  ASSERT_TRUE(thumbnail->isResident());

  TapPicture("jig_lighthouse");
  UntilPlayable();
  EXPECT_TRUE(thumbnail->isResident());
  Back();
  UntilGallery();
  RunSeconds(1);
  EXPECT_TRUE(thumbnail->isResident());
}

}  // namespace
}  // namespace hueloom::test
