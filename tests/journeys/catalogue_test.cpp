#include <gmock/gmock.h>

#include "app/data/data_helper.h"
#include "app/state/global_data.h"
#include "jigsaw/data/pjigsaw_data_loader.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"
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
  const auto count = [&](const auto& args) {
    requests += args.url.ends_with(".j") || args.url.ends_with(".jpic");
  };
  NetLoadCallbackDefine::onNetLoadSuccess.Add(&listener, count);
  NetLoadCallbackDefine::onNetLoadFailed.Add(&listener, count);
  for (const std::string& name : names) {
    PJigsawDataLoader loader(name);
    bool isDone = false;
    loader.Load([&] { isDone = true; }, [](float) {});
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
  ASSERT_GT(std::filesystem::remove_all(TempDir() / "data/NetConfig"), 0u);

  PlayJourney game(Options{});
  UntilGallery();
  const auto works = DataHelper::GetAllMyPic(true);
  ASSERT_EQ(works.size(), 2u);
  for (const auto& work : works) {
    EXPECT_NE(NetDataHelper::GetBackupPicData(work->picNameID) != nullptr,
              DataHelper::IsBuiltinPicData(work->picNameID));
  }
}

TEST(CatalogueJourney, TheGalleryStopsWaitingForAServerThatFails) {
  const StubServer server([](const StubRequest&) { return StubReply{.status = 500}; });
  const ReturningPlayer player({.server = server.origin()});
  EXPECT_GE(server.Count("/qvx01/v1/gallery"), 6);
  EXPECT_EQ(ShownPictureCells().at(0)->dataIndex(), 0) << "the loading row is still above the pictures";
}

TEST(CatalogueJourney, AFirstLaunchWithoutNetworkSpeaksTheDevicesLanguage) {
  Driver game({.offline = true, .language = "ChineseSimplified"});
  WaitForData();
  EXPECT_EQ(DataHelper::GetLocalizationText("Animals"), "动物");
}

}  // namespace
}  // namespace hueloom::test
