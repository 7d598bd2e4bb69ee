#include <fmt/format.h>

#include "app/config/server_config.h"
#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "engine/storage/files.h"
#include "net/catalogue/net_data_helper.h"
#include "net/catalogue/net_data_manager.h"
#include "net/catalogue/net_picture_load_manager.h"
#include "net/catalogue/sync_pic_config_data_manager.h"
#include "net/net_test.h"
#include "net/url/net_url_define.h"

namespace hueloom::test {
namespace {

using testing::ElementsAre;
using testing::Pointee;
using Answer = GalleryNetConfigLoadResponseType;

std::string Picture(const char* name, const char* date = "20240301", const char* puzzleMd5 = "j1") {
  return fmt::format(R"({{"picName":"{0}","picType":7,"picLevel":2,"picUnlockType":"1","picUnlockDate":"{1}",
      "picAssets":{{"picJBin":{{"md5":"{2}","url":"p/{0}.j"}},"picJpicBin":{{"md5":"c1","url":"p/{0}.jpic"}}}}}})",
                     name, date, puzzleMd5);
}

class CatalogueTest : public NetTest {
 protected:
  CatalogueTest() {
    ServeData("config",
              R"({"set_func_category_name_id":"Pets,106|Birds,59","set_func_category_list":"0,59"})");
    ServerConfig::Instance()->Init();
  }

  static void LoadStores() {
    NetDataManager::Instance()->LoadData();
    ASSERT_TRUE(RunUntil([] { return NetDataManager::Instance()->isDone(); }));
    RunFrames(3);
  }

  void ServePage(const std::string& pictures, bool isEnd) {
    ServeData("gallery", fmt::format(R"({{"isEnd":{},"picList":[{}]}})", isEnd, pictures));
  }

  static Answer Ask(decltype(NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown) load, int classId) {
    std::optional<Answer> answer;
    load(classId, "tab", [&](Answer result, int) { answer = result; });
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer.value();
  }
  static Answer PullDown(int classId = 0) {
    return Ask(NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown, classId);
  }
  static Answer ScrollUp(int classId = 0) {
    return Ask(NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp, classId);
  }
};

TEST_F(CatalogueTest, PagesFollowEachOtherByDateUntilTheEnd) {
  EXPECT_FALSE(NetDataHelper::IsNeedRequestData(0));
  EXPECT_EQ(NetDataManager::InstanceNotAutoCreate(), nullptr);
  LoadStores();
  EXPECT_EQ(ScrollUp(), Answer::DataIsUnload);

  ServePage(Picture("fox", "20240305") + "," + Picture("owl", "20240301"), false);
  EXPECT_EQ(PullDown(), Answer::Success);
  ServeData("gallery", "{}");
  EXPECT_EQ(ScrollUp(), Answer::DataError);
  ServePage(Picture("koi", "20240220"), true);
  EXPECT_EQ(ScrollUp(), Answer::Success);
  EXPECT_EQ(LastParam("start_date"), "20240229");
  EXPECT_THAT(NetDataHelper::GetNetPictureList(0), Pointee(ElementsAre("fox", "owl", "koi")));
  EXPECT_EQ(ScrollUp(), Answer::DataIsEnd);

  // A refresh that holds everything is not repeated until the day changes.
  EXPECT_EQ(PullDown(), Answer::Success);
  EXPECT_THAT(NetDataHelper::GetNetPictureList(0), Pointee(ElementsAre("koi")));
  EXPECT_EQ(PullDown(), Answer::DataIsEnd);
  EXPECT_FALSE(NetDataHelper::IsNeedRequestData(0));
  GameResponse::Common::onEnterTomorrow.Raise({});
  EXPECT_TRUE(NetDataHelper::IsNeedRequestData(0));
  EXPECT_EQ(PullDown(), Answer::Success);
}

TEST_F(CatalogueTest, OneNextPageAtATimeAndAnnouncedInOrder) {
  LoadStores();
  ServePage(Picture("fox"), false);
  PullDown();

  std::vector<std::string> order;
  GameResponse::NetLoad::onFinishLoadNetPictureDataList.Add([&] { order.push_back("stored"); });
  GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Add([&] { order.push_back("after"); });
  NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(0, "tab",
                                                            [&](auto...) { order.push_back("callback"); });
  EXPECT_EQ(PullDown(59), Answer::Loading);
  EXPECT_EQ(ScrollUp(59), Answer::Loading);
  RunFrames(5);
  EXPECT_THAT(order, ElementsAre("stored", "callback", "after"));
  EXPECT_EQ(PullDown(59), Answer::Success);
}

TEST_F(CatalogueTest, WithFinishedPicturesHiddenThinPagesAreFollowedByMore) {
  LoadStores();
  NetPictureLoadManager::Instance()->isHideFinishPic = true;
  ServePage(Picture("fox"), false);
  EXPECT_EQ(PullDown(), Answer::Success);
  EXPECT_EQ(CallsOf("gallery"), 1 + 10);

  ServePage(fmt::to_string(fmt::join(std::vector(10, Picture("owl")), ",")), false);
  EXPECT_EQ(PullDown(), Answer::Success);
  EXPECT_EQ(ScrollUp(), Answer::Success);
  EXPECT_EQ(CallsOf("gallery"), 11 + 1 + 2);
}

TEST_F(CatalogueTest, TheNextLaunchStartsFromWhatThisOneSaw) {
  LoadStores();
  ServePage(Picture("fox"), true);
  PullDown(59);
  PullDown(106);
  EXPECT_EQ(NetUrlDefine::GetJigsaw_J_Url("fox").value().GetCurrentUrl(), m_server.origin() + "/p/fox.j");
  EXPECT_FALSE(NetUrlDefine::GetJigsawPic_PaintLow_Url("fox"));
  NetDataManager::Instance()->Save();

  Application::SetReachability(Reachability::NotReachable);
  for (int launch = 0; launch < 2; ++launch) {
    NetPictureDataProxy pictures;
    pictures.Load();
    EXPECT_THAT(pictures.GetAllPicClass(),
                ElementsAre(PictureClass{0, "All Puzzles"}, PictureClass{59, "Birds"}));
    EXPECT_THAT(pictures.GetNetPictureList(59), Pointee(ElementsAre("fox")));
    EXPECT_EQ(pictures.GetNetPictureList(106), nullptr) << "it is not one of the server's tabs";
    const std::shared_ptr<IPicData> fox = pictures.GetNetPictureData("fox");
    ASSERT_TRUE(fox);
    EXPECT_EQ(fox->GetUnlockDate(), DateTime(2024, 3, 1));
    EXPECT_EQ(fox->GetPicUnlockType(), PicUnlockType::Video);
    EXPECT_EQ(fox->GetPicLevelType(), PicLevelType::Difficulty);
    pictures.WriteToFile();
  }
  NetAssetDataProxy paths;
  paths.Load();
  EXPECT_EQ(paths.GetPicAssetConfig("fox")->jpicBinUrl, "p/fox.jpic");
}

TEST_F(CatalogueTest, SavingBeforeLoadingWritesNothing) {
  NetDataManager::Instance()->Save();
  EXPECT_THAT(ListFiles(PathDefine::NetConfigDataFolderPath()), testing::IsEmpty());
}

TEST_F(CatalogueTest, AChangedDigestMakesOnlyItsOwnFileStale) {
  LoadStores();
  MD5ConfigDataProxy& md5 = *NetDataManager::Instance()->mD5ConfigDataProxy();
  const auto stale = [&] {
    return std::pair(md5.CheckPicUpdate("fox", PicMD5Type::Image_J),
                     md5.CheckPicUpdate("fox", PicMD5Type::Image_Jpic));
  };
  EXPECT_EQ(stale(), std::pair(true, true));
  md5.OnPicUpdateSuccess("fox", PicMD5Type::Image_J, AsBytes("puzzle"));
  EXPECT_EQ(stale(), std::pair(false, false)) << "without a catalogue value, the disk is trusted";

  ServePage(Picture("fox"), false);
  PullDown();
  EXPECT_EQ(stale(), std::pair(true, true));
  md5.OnPicUpdateSuccess("fox", PicMD5Type::Image_J, {});
  md5.OnPicUpdateSuccess("fox", PicMD5Type::Image_Jpic, {});
  md5.WriteToFile();
  md5.Load();
  EXPECT_EQ(stale(), std::pair(false, false));

  ServePage(Picture("fox", "20240301", "j2"), false);
  PullDown();
  EXPECT_EQ(stale(), std::pair(true, false));
}

TEST_F(CatalogueTest, AnOldEncipheredDigestTableIsUpgraded) {
  constexpr char kSetting[] = "__MD5ConfigDataPrefKey";
  MD5ConfigSaveData table;
  table.AddOrModifyPicMD5({.nameID = "fox"});
  VitalDataProxy::SaveObjToArchiveData(table, kSetting, PathDefine::GetNetConfigPath("__MD5ConfigData"), true,
                                       true);

  // The second round is an upgrade whose version number never reached the disk.
  for (int round = 0; round < 2; ++round) {
    MD5ConfigDataProxy md5;
    md5.SetDataVersion(2);
    md5.Load();
    EXPECT_FALSE(md5.CheckPicUpdate("fox", PicMD5Type::Image_J));
    EXPECT_EQ(md5.GetDataVersion(), 3);
    EXPECT_EQ(GamePrefs::GetString(kSetting), "");
  }
}

// The version that tells a plain table from an enciphered one is kept with the settings.
TEST_F(CatalogueTest, ADamagedDigestTableComesBackFromItsCopyThoughTheSettingsWereLost) {
  const std::string path = PathDefine::GetNetConfigPath("__MD5ConfigData");
  {
    MD5ConfigDataProxy md5;
    md5.Load();
    md5.OnPicUpdateSuccess("fox", PicMD5Type::Image_J, AsBytes("puzzle"));
    md5.WriteToFile();
  }
  ASSERT_TRUE(FileExists(path + ".bak"));
  for (const std::string& damage : {std::string(), std::string(12, '\0'), std::string("\"picMD5List")}) {
    SCOPED_TRACE(testing::PrintToString(damage));
    ASSERT_TRUE(WriteFileSafely(path, AsBytes(damage)));
    MD5ConfigDataProxy md5;
    md5.SetDataVersion(1);
    md5.Load();
    EXPECT_TRUE(md5.HasPicCopy("fox", PicMD5Type::Image_J));
    EXPECT_EQ(md5.GetDataVersion(), 3);
  }
}

TEST_F(CatalogueTest, UnknownWorksAreAskedForOnceAndKept) {
  LoadStores();
  ServeData("gItem", R"({"picList":[)" + Picture("fox") + "]}");
  int announcements = 0;
  GameResponse::Data::onMyPictureSyncFinish.Add([&] { ++announcements; });

  SyncPicConfigDataManager* sync = SyncPicConfigDataManager::Instance();
  sync->LoadMultPicConfig({{"fox"}, {"lost"}});
  sync->LoadMultPicConfig({{"fox"}, {"lost"}, {"owl"}});
  RunFrames(5);
  EXPECT_EQ(LastParam("items"), "fox,lost");
  RunSeconds(1);
  EXPECT_EQ(LastParam("items"), "owl");
  EXPECT_EQ(announcements, 2);

  EXPECT_TRUE(DataHelper::GetGenericPicData("fox"));
  EXPECT_FALSE(NetDataHelper::GetGalleryPictureData("fox"));
  NetBackupPictureDataProxy nextLaunch;
  nextLaunch.Load();
  EXPECT_TRUE(nextLaunch.GetPictureData("fox"));
}

}  // namespace
}  // namespace hueloom::test
