/*
 * Checks how the game takes its catalogue from a server, keeps it for later launches, and copes
 * when the server is out of reach or the catalogue changes. The longer tests chain several
 * launches: children made by InFreshProcess play the earlier ones, and files in the shared
 * temporary folder carry their results to the next. For a changed catalogue,
 * CatalogueWithAnotherCut writes a copy in which one picture has another's puzzle, and
 * PlaceFivePieces and ContinuePicture bring the game to the boards whose progress is compared.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "app/data/data_helper.h"
#include "app/state/global_data.h"
#include "engine/codec/json.h"
#include "engine/core/install.h"
#include "engine/storage/kept_file.h"
#include "formats/catalogue.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/board/pjigsaw_runtime_data.h"
#include "jigsaw/data/pjigsaw_data_loader.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "journeys/play_journey.h"
#include "net/catalogue/net_data_helper.h"
#include "net/catalogue/net_picture_load_manager.h"
#include "net/queue/net_load_callback_define.h"
#include "support/returning_player.h"
#include "support/stub_server.h"

namespace hueloom::test {
namespace {

void WaitForData() {
  ASSERT_TRUE(RunUntil([] { return GlobalData::dataInitFinished; }));
}

// Each poll asks for more and then reports whether the list has ended: a pull-down while the list
// still needs its data requested, a scroll-up otherwise. The result is a copy, and is empty if the
// end is not reached in time.
std::vector<std::string> PageInEverything() {
  const auto isComplete = [] {
    if (NetDataHelper::IsNeedRequestData(0)) {
      NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(0, "all", {});
    } else {
      NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(0, "all", {});
    }
    return NetDataHelper::IsNetPictureListEnd(0);
  };
  if (!RunUntil(isComplete)) return {};
  return *NetDataHelper::GetNetPictureList(0);
}

// How many puzzle files had to be requested.
int OpenEveryPuzzle(const std::vector<std::string>& names) {
  const Object listener;
  int requests = 0;
  // A failed load was requested too, so both events count; addresses with other endings add 0.
  const auto count = [&](const auto& args) {
    requests += args.url.ends_with(".j") || args.url.ends_with(".jpic");
  };
  NetLoadCallbackDefine::onNetLoadSuccess.Add(&listener, count);
  NetLoadCallbackDefine::onNetLoadFailed.Add(&listener, count);
  for (const std::string& name : names) {
    PJigsawDataLoader loader(name);
    bool isDone = false;
    loader.Load([&] { isDone = true; }, [](float) {});
    // Waits for one puzzle before the next begins, since the loader and `isDone`, which its
    // callback writes, live for one round of the loop.
    EXPECT_TRUE(RunUntil([&] { return isDone; }));
    EXPECT_TRUE(loader.ResultBytes_J() && loader.ResultBytes_JPIC()) << name;
  }
  return requests;
}

TEST(CatalogueJourney, TheBuiltInServerFeedsAFirstLaunchAndTheCacheTheNextOnes) {
  InFreshProcess([] {
    Driver game({.language = "ChineseSimplified"});
    WaitForData();
    const std::vector<std::string> names = PageInEverything();
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(NetDataHelper::GetAllPicClass()->size(), 17u);
    EXPECT_EQ(GlobalData::UserGroupIdSource(), "server");
    EXPECT_EQ(DataHelper::GetLocalizationText("Animals"), "动物");
    // Each puzzle is two files, and a built-in one needs neither requested: if 3 of the 40 names
    // were built in, 80 - 6 = 74 requests.
    EXPECT_EQ(OpenEveryPuzzle(names),
              2 * std::ssize(names) - 2 * std::ssize(DataHelper::GetBuiltinPicList()));
  });
  InFreshProcess([] {
    Driver game;
    WaitForData();
    EXPECT_EQ(OpenEveryPuzzle(PageInEverything()), 0);
  });
  InFreshProcess([] {
    Driver game({.offline = true, .language = "ChineseSimplified"});
    WaitForData();
    EXPECT_EQ(DataHelper::GetLocalizationText("Animals"), "动物");
    ASSERT_THAT(NetDataHelper::GetNetPictureList(0), testing::Pointee(testing::SizeIs(40)));
    EXPECT_EQ(OpenEveryPuzzle(std::vector(*NetDataHelper::GetNetPictureList(0))), 0);
  });
}

TEST(CatalogueJourney, ADownloadedPuzzleIsPlayedOnWithoutTheServer) {
  const auto isRemote = [](const std::string& name) { return !DataHelper::IsBuiltinPicData(name); };
  InFreshProcess([&] {
    PlayJourney game(Options{});
    SkipGuide();
    TapPicture(isRemote);
    PlacePiece();
  });

  PlayJourney game;
  UntilGallery();
  // Both conditions are needed: a built-in picture would prove nothing about the download, and one
  // not yet started has no saved work to go on with.
  TapPicture([&](const std::string& name) { return isRemote(name) && DataHelper::GetMyPic(name); });
  UntilWindow(kDetailView);
  TapNode("color_btn");
  game.Run("place all");
  UntilWindow(kFinishView);
}

TEST(CatalogueJourney, TheRecordOfAWorkThatThisDeviceLacksIsFetchedByName) {
  InFreshProcess([] {
    PlayJourney game(Options{});
    SkipGuide();
    TapPicture([](const std::string& name) { return !DataHelper::IsBuiltinPicData(name); });
    PlacePiece();
  });
  // Drops the kept catalogue records and leaves the works in place; a count above 0 shows that
  // there was something to drop.
  ASSERT_GT(std::filesystem::remove_all(TempDir() / "data/NetConfig"), 0u);

  PlayJourney game(Options{});
  UntilGallery();
  const auto works = DataHelper::GetAllMyPic(true);
  ASSERT_EQ(works.size(), 2u);
  for (const auto& work : works) {
    // Exactly one of the two must hold for a work: it is built in, or a record was fetched for it.
    // A built-in work with a fetched record fails as well.
    EXPECT_NE(NetDataHelper::GetBackupPicData(work->picNameID) != nullptr,
              DataHelper::IsBuiltinPicData(work->picNameID));
  }
}

// A copy of the game's catalogue in which `picture` is served with the puzzle of `cutOf`, under its own name.
std::string CatalogueWithAnotherCut(const std::string& picture, const std::string& cutOf) {
  const std::filesystem::path folder = TempDir() / "catalogue";
  // Clears an earlier copy, as a recursive copy onto existing files fails without an overwrite
  // option.
  std::filesystem::remove_all(folder);
  std::filesystem::copy(Install::catalogueDir(), folder, std::filesystem::copy_options::recursive);
  for (const char* extension : {".j", ".jpic"}) {
    std::filesystem::copy_file(folder / "pictures" / (cutOf + extension),
                               folder / "pictures" / (picture + extension),
                               std::filesystem::copy_options::overwrite_existing);
  }
  const std::filesystem::path list = folder / kCatalogueFileName;
  Catalogue catalogue = ParseJsonAs<Catalogue>(ReadTextFile(list).value()).value();
  const auto find = [&](const std::string& id) {
    return std::ranges::find(catalogue.pictures, id, &CataloguePicture::id);
  };
  const CataloguePicture other = *find(cutOf);
  const auto changed = find(picture);
  // The entry has to describe the files copied above, so `pieces` and both digests move with them
  // while the id stays.
  changed->pieces = other.pieces;
  changed->assets.picJBin.md5 = other.assets.picJBin.md5;
  changed->assets.picJpicBin.md5 = other.assets.picJpicBin.md5;
  EXPECT_TRUE(WriteFileSafely(list, AsBytes(ToJsonText(catalogue))));
  return folder;
}

std::vector<int> PlacedPieces() {
  std::vector<int> placed;
  for (const RuntimeChunkInfo& chunk : PJigsawController::Instance()->GetRuntimeData()->FinishedChunks())
    placed.push_back(chunk.chunkID);
  return placed;
}

// From a first launch: five pieces of the picture placed.
void PlaceFivePieces(const std::string& picture) {
  SkipGuide();
  TapPicture(picture);
  UntilPlayable();
  PlacePieces(5);
}

// From the gallery, the board of a started picture, through its sheet.
void ContinuePicture(const std::string& picture) {
  TapPicture(picture);
  UntilWindow(kDetailView);
  TapNode("color_btn");
  UntilPlayable();
}

// Progress is made on one cut of a picture; the catalogue then serves another cut under the same name. The
// record was made by this game, or by an earlier one that kept no word of its cut.
struct AnotherCut {
  // Also names the test case, so it must differ between the cases.
  std::string newCutOf;
  // In place of what was played, a record that names these pieces and not its cut.
  std::optional<std::vector<int>> earlierRecord;
};

class CutJourney : public testing::TestWithParam<AnotherCut> {};

// The first launch leaves progress on the old cut and a copy of its record. The second meets the
// new cut: its board must be empty, and the old record must stand byte for byte at the
// damaged-file path.
TEST_P(CutJourney, TheNewCutStartsAfreshAndTheOldRecordIsSetAside) {
  const std::string picture = "jig_spring_tulips";
  const std::filesystem::path kept = TempDir() / "kept";
  InFreshProcess([&] {
    PlayJourney game(Options{});
    PlaceFivePieces(picture);
    EXPECT_EQ(PlacedPieces().size(), 5u);
    game.Run("pause");
    // Comes after the pause, so that a save made on pausing cannot replace the record written
    // here.
    if (GetParam().earlierRecord) {
      ASSERT_TRUE(
          PJigsawUtil::SaveRecordData({.picNameID = picture, .finishedTiles = *GetParam().earlierRecord}));
    }
    std::filesystem::copy_file(PJigsawPathDefine::GetJigsawRecordDataPath(picture), kept);
  });

  PlayJourney game({.catalogue = CatalogueWithAnotherCut(picture, GetParam().newCutOf)});
  UntilGallery();
  ContinuePicture(picture);
  EXPECT_EQ(PlacedPieces(), std::vector<int>());
  const std::string setAside = DamagedFilePath(PJigsawPathDefine::GetJigsawRecordDataPath(picture));
  EXPECT_EQ(ReadFile(setAside), ReadFile(kept));
  // Pausing with the new cut open must leave an empty record at the usual path. The set-aside file
  // is compared once more below because this must not touch it.
  game.Run("pause");
  const std::optional<PJigsawRecordData> record = PJigsawUtil::LoadRecordData(picture);
  EXPECT_TRUE(record && record->finishedTiles.empty());
  EXPECT_EQ(DataHelper::GetMyPic(picture)->jigsawProgress, 0);
  EXPECT_EQ(ReadFile(setAside), ReadFile(kept));
}

// Numbers from 0: PiecesUpTo(55) holds 0 to 54.
std::vector<int> PiecesUpTo(int count) {
  std::vector<int> pieces(count);
  std::iota(pieces.begin(), pieces.end(), 0);
  return pieces;
}

INSTANTIATE_TEST_SUITE_P(CatalogueJourney, CutJourney,
                         testing::Values(AnotherCut{.newCutOf = "jig_lighthouse"},
                                         AnotherCut{.newCutOf = "jig_mushroom_cottage",
                                                    .earlierRecord = PiecesUpTo(55)}),
                         [](const auto& info) { return info.param.newCutOf; });

// Pieces placed on one cut reach the cloud; the catalogue then serves another cut of the picture, which is
// opened, starts afresh and is left so. A later sync must not bring the old cut's pieces back onto it.
TEST(CatalogueJourney, TheCloudBringsNoPiecesOfAnotherCut) {
  const std::string picture = "jig_spring_tulips";
  InFreshProcess([&] {
    PlayJourney game(Options{});
    PlaceFivePieces(picture);
    Back();
    UntilGallery();
    SignIn();
  });
  // Made once and outside the child, so both later launches are served from the same folder.
  const std::string catalogue = CatalogueWithAnotherCut(picture, "jig_lighthouse");
  InFreshProcess([&] {
    PlayJourney game({.catalogue = catalogue});
    UntilGallery();
    ContinuePicture(picture);
    ASSERT_EQ(PlacedPieces(), std::vector<int>());
    // The board is left with no piece placed, so a piece found at the next launch was brought in
    // by the sync.
    Back();
    UntilGallery();
  });

  PlayJourney game({.catalogue = catalogue});
  UntilGallery();
  // Gives the sync time to run; checked straight away, the picture could look untouched before the
  // sync had been tried.
  RunSeconds(3);
  EXPECT_FALSE(DataHelper::IsPictureHasPainted(picture, true));
  const std::optional<PJigsawRecordData> record = PJigsawUtil::LoadRecordData(picture);
  EXPECT_TRUE(record && record->finishedTiles.empty());
}

TEST(CatalogueJourney, TheGalleryStopsWaitingForAServerThatFails) {
  const StubServer server([](const StubRequest&) { return StubReply{.status = 500}; });
  const ReturningPlayer player({.server = server.origin()});
  // The gallery has been asked for at least 6 times by the time the player is constructed, so
  // failed requests were repeated before the wait ended.
  EXPECT_GE(server.Count("/qvx01/v1/gallery"), 6);
  EXPECT_EQ(ShownPictureCells().at(0)->dataIndex(), 0) << "the loading row is still above the pictures";
}

// No earlier launch has fetched anything here, so the translation has to come with the game
// itself.
TEST(CatalogueJourney, AFirstLaunchWithoutNetworkSpeaksTheDevicesLanguage) {
  Driver game({.offline = true, .language = "ChineseSimplified"});
  WaitForData();
  EXPECT_EQ(DataHelper::GetLocalizationText("Animals"), "动物");
}

}  // namespace
}  // namespace hueloom::test
