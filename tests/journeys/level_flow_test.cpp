/*
 * Follows a puzzle through its whole life: opened, left half done, continued, restarted, deleted,
 * finished, and refused when its files are bad. Most tests play through PlayJourney or Driver and
 * then compare the windows shown with what DataHelper and PJigsawUtil have recorded. A later
 * launch is imitated by playing the first in a process of its own, so that only files carry over.
 * The Download fixture puts a stub in front of the real server's routes and spoils just the puzzle
 * files, then mends them to check that the same picture opens after all.
 */
#include <atomic>

#include "app/data/data_helper.h"
#include "app/storage/path_define.h"
#include "engine/assets/assets.h"
#include "engine/core/install.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/raw_image.h"
#include "formats/jigsaw_data_parser.h"
#include "framework/window/ui_manager.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "journeys/play_journey.h"
#include "net/pictures/agents/base_picture_comp.h"
#include "net/pictures/agents/detail_texture_comp.h"
#include "server/server.h"
#include "support/error_capture.h"
#include "support/returning_player.h"
#include "support/stub_server.h"
#include "views/gallery/gallery_main_list_item.h"
#include "views/level/panel_special_jigsaw_detail_view.h"
#include "views/strip/special_darg_scoll_ctrl.h"

namespace hueloom::test {
namespace {

const std::string kWhale = "jig_moon_whale";

// For pictures already begun or finished, whose tap opens the detail sheet; a fresh picture goes
// straight to the loading screen instead.
void OpenDetail(const std::string& picture) {
  TapPicture(picture);
  UntilWindow(kDetailView);
}

// Presses a button that asks for confirmation, waits for the question before answering it, and
// gives it half a second to close.
void Answer(const std::string& button, const std::string& answer) {
  TapNode(button);
  UntilWindow("Panel_CommonDownPopView");
  TapNode(answer);
  RunSeconds(0.5);
}

// At rest the gallery and a board wake for the game clock's sample, once a second, and hardly for anything
// else: to keep the native banner hidden every few seconds and for the statistics of each minute. Polls whose
// answers nobody awaits wake neither.
TEST(LevelFlow, AtRestTheGalleryAndABoardWakeOnlyForTheClock) {
  constexpr double kRest = 60;
  // With a server, so that no call waits to be tried again.
  PlayJourney game(Options{});
  SkipGuide();
  RunSeconds(5);
  // The result is the number of wakes. One a second makes 60 in this minute; up to 90 are allowed
  // here and up to 75 on the board.
  const int gallery = RunSecondsAtRest(kRest);
  EXPECT_GE(gallery, kRest);
  EXPECT_LE(gallery, 1.5 * kRest);

  TapPicture(kWhale);
  UntilPlayable();
  RunSeconds(5);
  const DateTime before = DataHelper::GetTime();
  EXPECT_LE(RunSecondsAtRest(kRest), 1.25 * kRest);
  // The clock moved on with the rest.
  EXPECT_NEAR((DataHelper::GetTime() - before).totalSeconds(), kRest, 1);
}

TEST(LevelFlow, AHalfDonePuzzleIsContinuedRestartedAndDeletedInALaterLaunch) {
  // The process ends with the puzzle open, so the launch below knows only what had been saved by
  // then.
  InFreshProcess([] {
    PlayJourney game;
    SkipGuide();
    TapPicture(kWhale);
    PlacePieces(16);
  });

  PlayJourney game;
  UntilGallery();
  OpenDetail(kWhale);
  // Opened from the gallery, a half-done picture offers neither deletion nor saving; the delete
  // button is used further down, from the player's own pictures.
  EXPECT_FALSE(FindNode("del_btn") || FindNode("save_btn"));
  // The back key closes it, as its close button does.
  Back();
  UntilGallery();
  EXPECT_EQ(ShownWindows(), std::vector{kMainView});
  OpenDetail(kWhale);
  // Declining must change nothing, which the 16 remaining pieces confirm: 16 of 32 are placed,
  // hence the 50%.
  Answer("restart_btn", "noBtn");
  TapNode("color_btn");
  UntilPlayable();
  EXPECT_EQ(RemainingPieces(), 16);
  EXPECT_EQ(TextOf("progressComp/tip"), "50%");

  Back();
  UntilGallery();
  OpenDetail(kWhale);
  Answer("restart_btn", "okBtn");
  UntilPlayable();
  EXPECT_EQ(RemainingPieces(), 32);

  // The restart emptied the puzzle, so one piece is placed to have progress again that can be
  // deleted.
  PlacePiece();
  Back();
  UntilGallery();
  TapNode("menu_mine");
  RunSeconds(1);
  OpenDetail(kWhale);
  Answer("del_btn", "okBtn");
  EXPECT_FALSE(DataHelper::GetMyPic(kWhale));
  EXPECT_EQ(ShownWindows(), std::vector{kMainView});
}

// The loading screen covers the sheet from its first frame, so the sheet's large picture is not kept beside
// the board's as it loads, whether the puzzle is continued or restarted. Beneath it the sheet closes as ever:
// sliding down for Continue, at once for Restart.
TEST(LevelFlow, TheSheetsLargePictureGoesAsTheLoadingScreenCoversIt) {
  PlayJourney game;
  SkipGuide();
  TapPicture(kWhale);
  PlacePieces(2);
  Back();
  UntilGallery();
  const auto sheet = [] { return UIManager::Instance()->GetWindow<Panel_SpecialJigsawDetailView>(); };
  const auto shownLarge = [&] {
    Texture* const shown = sheet()->GetComponentInChildren<DetailTextureComp>(true)->image->texture();
    EXPECT_TRUE(shown && shown->width() > 512);
    return Ref<Texture>(shown);
  };
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restarted" : "continued");
    OpenDetail(kWhale);
    RunSeconds(1);
    // This Ref does not keep the texture alive: it tests false once the texture is destroyed,
    // which is what the check after the tap relies on.
    const Ref<Texture> large = shownLarge();
    if (restart) {
      TapNode("restart_btn");
      UntilWindow("Panel_CommonDownPopView");
      TapNode("okBtn");
    } else {
      TapNode("color_btn");
    }
    RunFrames();
    EXPECT_TRUE(IsWindowShown(kLoadingView));
    EXPECT_FALSE(large);
    // Continue leaves the sheet active while it slides down beneath the loading screen; Restart
    // has already switched it off.
    EXPECT_EQ(sheet()->sceneObject()->activeSelf(), !restart);
    UntilPlayable();
    PlacePiece();
    Back();
    UntilGallery();
  }
}

TEST(LevelFlow, AFinishedPictureWhoseImageIsGoneIsMadeAgain) {
  const std::string picture = "jig_Wc4WIr5h5k";
  PlayJourney game;
  game.Run("place all");
  UntilWindow(kFinishView);
  TapNode("continue_btn");
  UntilGallery();

  const std::string image = PathDefine::GetPicTexturePath(picture, PicTextureType::Paint_High);
  // remove answers true only if there was a file, so this also proves that the finish had written
  // the image.
  ASSERT_TRUE(std::filesystem::remove(image));
  OpenDetail(picture);
  // The mask stays up while the image is being made again, so its absence marks the end of that
  // work.
  ASSERT_TRUE(RunUntil([] { return !IsWindowShown("Panel_LoadingMask"); }));
  EXPECT_TRUE(std::filesystem::exists(image));
  EXPECT_TRUE(FindNode("save_btn") && !FindNode("color_btn"));
  Tap({20, 20});
  EXPECT_FALSE(IsWindowShown(kDetailView));
}

TEST(LevelFlow, ARecordOfAnotherCutOfThePictureIsSetAsideAndThePuzzleStartsAfresh) {
  InFreshProcess([] {
    PlayJourney game;
    SkipGuide();
    TapPicture(kWhale);
    PlacePieces(16);
  });
  // An update ships the whale under the same id but cut anew: here, into the first puzzle's 14 pieces.
  const std::filesystem::path assets = TempDir() / "assets";
  std::filesystem::copy(Assets::root(), assets, std::filesystem::copy_options::recursive);
  for (const char* extension : {".j", ".jpic"}) {
    std::filesystem::copy_file(assets / "JigsawDatas" / ("jig_Wc4WIr5h5k" + std::string(extension)),
                               assets / "JigsawDatas" / (kWhale + extension),
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Set after the first launch saved its record and before the next one begins, so that the old
  // record meets the new cut.
  Assets::SetRoot(assets);
  std::vector<std::string> warnings;
  Log::AddCallback([&](LogLevel level, std::string_view message, std::string_view) {
    // Only warnings that name the whale are gathered, so others cannot upset the count of one
    // expected below.
    if (level == LogLevel::Warning && message.find(kWhale) != std::string_view::npos)
      warnings.emplace_back(message);
  });

  PlayJourney game;
  UntilGallery();
  Log::SetFilter(LogLevel::Warning);
  const std::vector<int> kept = PJigsawUtil::LoadRecordData(kWhale).value().finishedTiles;
  ASSERT_EQ(kept.size(), 16u);
  // With 14 pieces in the new cut, a larger number in the record proves that it cannot belong to
  // this puzzle.
  ASSERT_GT(std::ranges::max(kept), 14);
  OpenDetail(kWhale);
  TapNode("color_btn");
  UntilPlayable();
  EXPECT_EQ(RemainingPieces(), 14);
  // The display starts at 1% although all 14 pieces are still to be placed.
  EXPECT_EQ(TextOf("progressComp/tip"), "1%");
  EXPECT_EQ(warnings.size(), 1u);
  PlacePiece();
  Back();
  UntilGallery();
  // The first piece placed writes a new record over the old one: 1 finished piece, not 16 + 1.
  EXPECT_EQ(PJigsawUtil::LoadRecordData(kWhale).value().finishedTiles.size(), 1u);
}

TEST(LevelFlow, TheBackKeyClosesTheDetailSheet) {
  PlayJourney game;
  game.Run("place all");
  UntilWindow(kFinishView);
  TapNode("continue_btn");
  UntilGallery();
  OpenDetail("jig_Wc4WIr5h5k");
  Back();
  RunSeconds(1);
  EXPECT_EQ(ShownWindows(), std::vector{kMainView});
}

TEST(LevelFlow, AFinishedPictureThatCannotBeMadeAgainSaysSoAndCloses) {
  const std::string picture = "jig_Wc4WIr5h5k";
  const std::filesystem::path assets = TempDir() / "assets";
  std::filesystem::copy(Assets::root(), assets, std::filesystem::copy_options::recursive);
  Assets::SetRoot(assets);
  ErrorCapture errors;
  // Offline, so that the files removed below cannot be fetched again.
  Driver game({.offline = true});
  game.Run("place all");
  UntilWindow(kFinishView);
  TapNode("continue_btn");
  UntilGallery();

  ASSERT_TRUE(std::filesystem::remove(PathDefine::GetPicTexturePath(picture, PicTextureType::Paint_High)));
  // The finished image can be made again from the puzzle's own picture file, so both must go for
  // the repair to fail.
  ASSERT_TRUE(std::filesystem::remove(assets / "JigsawDatas" / (picture + ".jpic")));
  TapPicture(picture);
  UntilWindow("Panel_MessageBox");
  EXPECT_EQ(TextOf("lb_title"), "Download failed");
  TapNode("btn1_ok");
  RunSeconds(1);
  EXPECT_EQ(ShownWindows(), std::vector{kMainView});
  errors.Take();
}

TEST(LevelFlow, ALongPressOnASlotBringsItsPieceIntoTheStrip) {
  const std::string settings = TempDir() / "settings.json";
  // The long press is switched on by the server's remote configuration, supplied here through a
  // settings file.
  WriteFileSafely(settings, AsBytes(R"({"server":{"remoteConfig":{"test_func_long_press_piece":"B"}}})"));
  PlayJourney game({.settingsFile = settings});
  SkipGuide();
  TapPicture(kWhale);
  UntilPlayable();
  SpecialDargScollCtrl& strip = *SpecialDargScollCtrl::Instance();
  // Picks the piece halfway along the strip of 32, so that bringing it to the centre takes a
  // visible scroll.
  const int piece = strip.GetItemByIndex(16)->GetId();
  Wheel(SlotOf(piece), 2);  // The board takes long presses only when zoomed in.
  RunSeconds(1);
  RevealSlot(piece);
  RevealCell(NextPiece());
  RunSeconds(1);

  // The slot's position is asked for again here, since the zoom and the scrolling have moved it
  // since the first call.
  Press(SlotOf(piece));
  RunSeconds(2);
  Release();
  EXPECT_EQ(strip.GetCenterItemIndex(), 16);
}

TEST(LevelFlow, TheHardestPuzzleCanBePlayedToTheEnd) {
  InFreshProcess([] {
    PlayJourney game(Options{});
    SkipGuide();
  });
  // It is the last picture that the server releases.
  Time::SetUnixMilliseconds(Time::unixMilliseconds() + 10 * int64_t{86'400'000});
  PlayJourney game(Options{});
  UntilGallery();
  TapPicture("jig_star_quilt");
  game.Run("place all");
  game.Run("until " + kFinishView);
}

TEST(LevelFlow, TheStripFollowsTheZoom) {
  PlayJourney game;
  PlacePiece();
  const auto stripTop = [] { return WindowRect(FindNode("rect_bottomPanel")).yMin(); };
  const float shown = stripTop();
  // Ten turns zoom the board out to its limit. The strip's top then lies at 1152, the window's
  // height, which means that it is wholly out of view until the board is tapped.
  for (int i = 0; i < 10; ++i) Wheel({324, 600}, -2);
  RunSeconds(1);
  EXPECT_NEAR(stripTop(), 1152, 0.5);
  Tap({324, 600});
  RunSeconds(1);
  EXPECT_NEAR(stripTop(), shown, 0.5);
}

TEST(LevelFlow, TheServerCanKeepTheStripUpAndTheWholePictureInView) {
  const std::string settings = TempDir() / "settings.json";
  WriteFileSafely(settings,
                  AsBytes(R"({"server":{"remoteConfig":{"test_func_unhide_puzzle_palette":"B"}}})"));
  PlayJourney game({.settingsFile = settings});
  SkipGuide();
  TapPicture(kWhale);
  UntilPlayable();
  // A scale of 1 is the whole picture in view, and a strip top above 1000 in a window 1152 high
  // means that the strip is still up.
  EXPECT_FLOAT_EQ(PJigsawController::Instance()->transform()->localScale().x, 1);
  EXPECT_LT(WindowRect(FindNode("rect_bottomPanel")).yMin(), 1000);
  PlacePieces(3);
}

// The same puzzle file, its list of pieces emptied.
std::string WithoutPieces(const std::string& file) {
  // Parses the file, clears the list and writes it out again, so the result is still a well-formed
  // puzzle file and fails only for having no pieces. A file that does not parse makes value()
  // throw.
  JigsawData puzzle = JigsawDataParser::ToJigsawData(AsBytes(file)).value();
  puzzle.metaData->chunkDatas->clear();
  const Bytes emptied = JigsawDataParser::ToJigsawDataBytes(puzzle);
  return {emptied.begin(), emptied.end()};
}

// The real server, but for what the test does to the puzzle files.
class Download : public testing::Test {
 protected:
  // What befalls a requested .j file: an error status, a reply that stalls, a body that is no
  // puzzle, or a valid puzzle with no pieces.
  enum class Trouble { None, Error, Stall, Garbage, NoPieces };

  // Every request is answered by the real routes first, and only then is a .j reply altered.
  // Thumbnails, the catalogue and the .jpic files thus arrive as usual, and garbage comes with the
  // real status and headers.
  StubReply Serve(const StubRequest& request) {
    // Made on first use, since it reads the game's settings.
    static const server::Router routes = server::MakeRoutes({Install::catalogueDir(), TempDir() / "server"});
    const server::Response real = routes.Answer({request.method, request.path, request.body, request.params});
    StubReply reply{real.status, real.body, real.headers};
    if (request.path.ends_with(".j") && trouble == Trouble::Error) return {.status = 500};
    if (request.path.ends_with(".j") && trouble == Trouble::Stall) reply.fault = StubReply::Fault::Stall;
    if (request.path.ends_with(".j") && trouble == Trouble::Garbage) reply.body = "<html>";
    if (request.path.ends_with(".j") && trouble == Trouble::NoPieces) reply.body = WithoutPieces(real.body);
    return reply;
  }

  // The trouble is set before the tap, because the tap starts the download. Returns the name of
  // the picture tapped, for opening it again later.
  std::string OpenRemotePicture(Trouble with) {
    SkipGuide();
    trouble = with;
    return TapPicture([](const std::string& name) { return !DataHelper::IsBuiltinPicData(name); });
  }

  // Expects to be called with the loading screen already gone. It ends the trouble, checks the
  // gallery's cells, then plays one piece of the same picture to show that the failure left
  // nothing behind that blocks it.
  void ExpectThatItOpensOnceMended(const std::string& picture) {
    EXPECT_FALSE(IsWindowShown(kLoadingView));
    trouble = Trouble::None;
    RunSeconds(3);
    // The gallery, which the loading screen covered, shows its pictures again.
    EXPECT_FALSE(ShownPictureCells().empty());
    for (const GalleryMainListItem* cell : ShownPictureCells()) {
      const auto* shown = cell->GetComponent<BasePictureComp>();
      EXPECT_TRUE(shown->TextureIsReady()) << cell->GetPictureName();
      const auto* texture = dynamic_cast<const Texture2D*>(shown->rawImage->texture());
      EXPECT_TRUE(texture && texture->isResident()) << cell->GetPictureName();
    }
    TapPicture(picture);
    PlacePiece();
    // No test of this fixture empties the capture earlier, so this covers the failed download too:
    // it may tell the player, but must not log an error.
    EXPECT_EQ(errors.Take(), std::vector<std::string>());
  }

  // Atomic because the test changes it while the stub may be reading it for a request. The order
  // of these members matters: the stub needs the trouble, and the game needs the stub's address;
  // on the way out the game is destroyed before the server it talks to.
  std::atomic<Trouble> trouble = Trouble::None;
  StubServer stub{[this](const StubRequest& request) { return Serve(request); }};
  ErrorCapture errors;
  Driver game{{.server = stub.origin()}};
};

TEST_F(Download, AFailureSaysSoAndReturnsToTheGallery) {
  const std::string picture = OpenRemotePicture(Trouble::Error);
  UntilWindow("Panel_CommonTipView");
  EXPECT_EQ(TextOf("Panel_CommonTipView/tip"), "something wrong!");
  ExpectThatItOpensOnceMended(picture);
}

TEST_F(Download, GarbageIsNotKeptForThePuzzle) {
  const std::string picture = OpenRemotePicture(Trouble::Garbage);
  UntilWindow("Panel_CommonTipView");
  // It is not the file that the catalogue names, so it is refused before it is read.
  EXPECT_FALSE(FileExists(PJigsawPathDefine::GetJigsaw_J_Path(picture)));
  ExpectThatItOpensOnceMended(picture);
}

// Its digest is not the catalogue's, so it is refused before it is read; a shipped one is read, below.
TEST_F(Download, APuzzleWithoutPiecesIsRefusedAndNothingOfItIsKept) {
  const std::string picture = OpenRemotePicture(Trouble::NoPieces);
  UntilWindow("Panel_CommonTipView");
  EXPECT_EQ(TextOf("Panel_CommonTipView/tip"), "something wrong!");
  EXPECT_FALSE(FileExists(PJigsawPathDefine::GetJigsaw_J_Path(picture)));
  // Gives a record that would be written late the time to show up before its absence is checked.
  RunSeconds(1);
  EXPECT_FALSE(DataHelper::GetMyPic(picture));
  EXPECT_FALSE(PJigsawUtil::CheckRecordDataExist(picture));
  ExpectThatItOpensOnceMended(picture);
}

TEST(LevelFlow, AShippedPuzzleWithoutPiecesIsRefusedAndNothingIsRecorded) {
  const std::filesystem::path assets = TempDir() / "assets";
  std::filesystem::copy(Assets::root(), assets, std::filesystem::copy_options::recursive);
  const std::filesystem::path file = assets / "JigsawDatas" / (kWhale + ".j");
  const Bytes bytes = ReadFile(file).value();
  // The emptied puzzle takes the place of the shipped one in the copied assets, so it is read from
  // there and not downloaded.
  ASSERT_TRUE(WriteFileSafely(file, AsBytes(WithoutPieces({bytes.begin(), bytes.end()}))));
  Assets::SetRoot(assets);

  PlayJourney game;
  SkipGuide();
  TapPicture(kWhale);
  // Offline, the game's word for a shipped file that fails is that it would fetch it again.
  UntilWindow("Panel_CommonTipView");
  RunSeconds(1);
  EXPECT_FALSE(IsWindowShown(kLoadingView));
  EXPECT_FALSE(DataHelper::GetMyPic(kWhale));
  EXPECT_FALSE(DataHelper::IsPictureHasFinished(kWhale));
  EXPECT_FALSE(PJigsawUtil::CheckRecordDataExist(kWhale));
}

TEST_F(Download, AStallOffersTheWayBackAndThenSaysWhy) {
  const std::string picture = OpenRemotePicture(Trouble::Stall);
  // The waits add up: no way back at 4.5 s, still no word about the network at 7.5 s, and by 8.5 s
  // both the message and the button are there.
  RunSeconds(4.5);
  EXPECT_FALSE(FindNode(kLoadingView + "/btn_back"));
  RunSeconds(3);
  EXPECT_FALSE(FindNode("lb_networkTip"));
  RunSeconds(1);
  EXPECT_TRUE(FindNode("lb_networkTip"));
  TapNode(kLoadingView + "/btn_back");
  ExpectThatItOpensOnceMended(picture);
}

}  // namespace
}  // namespace hueloom::test
