/*
 * Checks how local progress and the account server's copy are brought together. The server's JSON
 * is parsed into one structure and merged with the player's pictures and wands, and what the cloud
 * lacks comes back as an upload request. A picture's placed pieces travel beside its progress as
 * packed text. The merge tests call these steps directly, while the server test goes through
 * sign-in and requests to a stub.
 */
#include <gmock/gmock.h>

#include "account/cloud_document/account_document.h"
#include "account/requests/as_request_data_creator.h"
#include "account/requests/as_util.h"
#include "account/sync/cloud_merge.h"
#include "account/views/account_login_ui_ctrl.h"
#include "app/data/data_helper.h"
#include "app/storage/path_define.h"
#include "engine/codec/base64.h"
#include "engine/codec/compression.h"
#include "engine/codec/json.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "jigsaw/data/pjigsaw_player_data_proxy.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "rewards/wands/prop_types.h"
#include "support/grid_puzzle.h"
#include "support/returning_player.h"
#include "support/stub_server.h"

namespace hueloom::test {
namespace {

using testing::ElementsAre;

// Piece n is bit n % 8 of byte n / 8: pieces 0 and 3 give 1 + 8 = 0x09, and piece 9 is bit 1 of
// the second byte, 0x02. The order of placing is not kept, so the pieces come back ascending.
TEST(PlacedPieces, AreABitmapWhoseInflationIsBounded) {
  const std::string text = ASUtil::PicProgressRecordToStr({9, 0, 3});
  EXPECT_EQ(Gunzip(*Base64Decode(text)), (Bytes{0x09, 0x02}));
  EXPECT_THAT(ASUtil::StrToPicProgressRecord(text), ElementsAre(0, 3, 9));
  // Text that is empty, not Base64 or too large once inflated counts as no pieces. The last one is
  // short, yet would unpack to 1 MiB, or 8,388,608 pieces.
  for (const std::string& bad : {std::string(), std::string("!"), Base64Encode(Gzip(Bytes(1 << 20, 0xFF)))}) {
    EXPECT_TRUE(ASUtil::StrToPicProgressRecord(bad).empty());
  }
}

// One wrong part refuses the whole reply, so no half of it can be merged. The last date would fit
// in 64 bits and is refused for its range. An id that climbs out of its folder costs just its own
// picture, and a number sent as text, such as "4", is still read.
TEST(CloudReply, IsRefusedWholeWhenMalformedAndLosesUnsafeIds) {
  for (const char* bad : {"[]", R"({"picture":{}})", R"({"picture":[{"pic_id":"a"}]})", R"({"inventory":{}})",
                          R"({"achievement":[{"id":"1","data":"{"}]})", R"({"user_info":{"active_day":"x"}})",
                          R"({"user_info":{"register_date":9000000000000000000}})"}) {
    EXPECT_FALSE(ASData_All::Parse(*ParseJson(bad))) << bad;
  }
  const auto all = ASData_All::Parse(*ParseJson(
      R"({"picture":[{"pic_id":"../a","data":"{}"},{"pic_id":"b","data":"{}"}],"user_info":{"active_day":"4"}})"));
  ASSERT_EQ(all.value().picDatas.size(), 1u);
  EXPECT_EQ(all->picDatas[0].picNameID, "b");
  EXPECT_EQ(all->userInfo->active_day, 4);
}

// Local progress decides whether a picture counts as started, even when the cloud is further on:
// 0.2 stays against 0.4, while 0.005 is too little and gives way.
TEST(CloudMerge, NeverOverwritesAStartedPictureNorRevivesADeletedOne) {
  const ReturningPlayer game;
  PJigsawPlayerDataProxy& player = *PJigsawDataManager::Instance()->playerDataProxy();
  struct Case {
    const char* name;
    float local, cloud, merged;
  };
  const Case cases[] = {{"ahead", 0.5f, 0.3f, 0.5f},
                        {"barely", 0.005f, 0.4f, 0.4f},
                        {"behind", 0.2f, 0.4f, 0.2f},
                        {"opened", 0, 0.4f, 0.4f}};
  ASData_All cloud{.picDatas = {{"deleted", {1, true, "1"}}},
                   .inventory = ASData_Inventory{42, 1'700'000'000}};
  for (const Case& c : cases) {
    player.AddMyPicByASSync(
        {std::make_shared<MyPJigsawPicture>(MyPJigsawPicture{c.name, c.local, false, "1"})});
    cloud.picDatas.push_back({c.name, {c.cloud, false, "2"}, ASUtil::PicProgressRecordToStr({5})});
  }
  // The cloud still lists this picture, so the local mark is what keeps the merge from adding it
  // again.
  player.MarkPicIsDeleted("deleted");

  ASChangedDataTypeInfo changed;
  const ASRequest_UpdateData upload = SyncAllData(cloud, changed);

  for (const Case& c : cases) {
    EXPECT_EQ(player.GetMyPic(c.name)->jigsawProgress, c.merged) << c.name;
    // Pieces are written just where the cloud's progress was taken, so a kept picture gets no
    // pieces that belong to the cloud's.
    EXPECT_EQ(PJigsawUtil::CheckRecordDataExist(c.name), c.merged != c.local) << c.name;
  }
  EXPECT_FALSE(player.GetMyPic("deleted"));
  // The picture "ahead" is the one that is further on here than in the cloud; "behind" keeps its
  // 0.2 but does not push it over the cloud's 0.4.
  ASSERT_EQ(upload.myPicData.as_array().size(), 1u);
  EXPECT_EQ(upload.myPicData.at(0).at("pic_id"), "ahead");
  EXPECT_EQ(DataHelper::GetPropCount(PropType::Wand), 42);
  // The wands were taken from the cloud, which leaves none to send back. The cloud had no user
  // info, so that is sent.
  EXPECT_TRUE(upload.inventoryData.is_null());
  EXPECT_FALSE(upload.userInfoData.is_null());
}

// The board starts afresh a picture whose pieces are of another cut of it, or do not read, so My Puzzles must
// not show the cloud's progress for it. A puzzle that is not at hand cannot tell, and the cloud is believed.
TEST(CloudMerge, TakesNoStartedPictureWhosePiecesTheBoardWouldRefuse) {
  const ReturningPlayer game;
  PJigsawPlayerDataProxy& player = *PJigsawDataManager::Instance()->playerDataProxy();
  const std::string fits = ASUtil::PicProgressRecordToStr({GridPuzzle::Id(1)});
  // Piece 5 is not in a 2 by 2 puzzle, and one such piece is enough to refuse the record although
  // piece 1 fits.
  const std::string stranger = ASUtil::PicProgressRecordToStr({GridPuzzle::Id(1), GridPuzzle::Id(5)});
  const std::string thisCut = PJigsawUtil::CutOf(GridPuzzle(2, 2).DataFile());
  struct Case {
    const char* name;
    std::string pieces;
    bool atHand, taken;
    std::string cut;  // As the cloud names it; empty as from a build that named none.
  };
  // The rows sameCut and otherCut hold the same fitting pieces, so the named cut alone decides
  // between them. An empty cut leaves the decision to the pieces.
  const Case cases[] = {{"fits", fits, true, true},
                        {"stranger", stranger, true, false},
                        {"unread", "!", true, false},
                        {"elsewhere", stranger, false, true},
                        {"sameCut", fits, true, true, thisCut},
                        {"otherCut", fits, true, false, "another cut"},
                        {"otherCutElsewhere", fits, false, true, "another cut"}};
  ASData_All cloud;
  for (const Case& c : cases) {
    // Has to be on disk before the sync, since the merge holds the pieces against this puzzle.
    if (c.atHand) {
      ASSERT_TRUE(WriteFileSafely(PJigsawPathDefine::GetJigsaw_J_Path(c.name), GridPuzzle(2, 2).DataFile()));
    }
    cloud.picDatas.push_back({c.name, {0.4f, false, "2", c.cut}, c.pieces});
  }

  ASChangedDataTypeInfo changed;
  SyncAllData(cloud, changed);

  for (const Case& c : cases) {
    const auto taken = player.GetMyPic(c.name);
    // A refused picture may be absent or present without progress; both count as 0.
    EXPECT_EQ(taken ? taken->jigsawProgress : 0, c.taken ? 0.4f : 0) << c.name;
    const std::optional<PJigsawRecordData> record = PJigsawUtil::LoadRecordData(c.name);
    EXPECT_EQ(record.has_value(), c.taken) << c.name;
    // Its board then tells the cut as if the record had been made here.
    if (record) {
      EXPECT_EQ(record->cut, c.cut) << c.name;
    }
  }
}

// The cloud keeps the cut that the pieces are of, for another device to tell whether its puzzle is the same.
TEST(CloudMerge, AnUploadedPictureNamesTheCutOfItsPieces) {
  const ReturningPlayer game;
  // The picture below carries neither pieces nor cut. The upload takes them from this stored
  // record, so it is saved first.
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = "cut", .finishedTiles = {3}, .cut = "c1"}));
  const auto picture = std::make_shared<MyPJigsawPicture>(MyPJigsawPicture{"cut", 0.5f, false, "1"});
  const Json upload = ASRequestDataCreator::CreatePicData({picture});
  const auto all = ASData_All::Parse(JsonObject{{"picture", upload}});
  ASSERT_EQ(all.value().picDatas.size(), 1u);
  EXPECT_EQ(all->picDatas[0].data.cut, "c1");
  EXPECT_THAT(ASUtil::StrToPicProgressRecord(all->picDatas[0].recordData), ElementsAre(3));
}

TEST(CloudSync, AServerThatFailsChangesNothingLocally) {
  ReturningPlayer game;
  std::vector<bool> results;
  // Added before signing in, so the first sync's success is the leading true in the results.
  GameResponse::Data::onPlayerDataSyncFinish.Add(
      [&](const PlayerDataSyncFinishArgs& args) { results.push_back(args.isSuccess); });
  AccountLoginUICtrl::Instance()->LoginAccount(LoginType::Google);
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
  RunSeconds(1);
  const int wands = DataHelper::GetPropCount(PropType::Wand);

  // A 500 is asked again three times, 4 requests in all; an answer that arrives but cannot be used
  // is not asked for again.
  const std::pair<StubReply, int> faults[] = {
      {{.status = 500}, 4}, {{.body = "<html>"}, 1}, {{.body = R"({"code":200,"data":{"inventory":7}})"}, 1}};
  for (const auto& [reply, attempts] : faults) {
    const StubServer server([reply = reply](const StubRequest&) { return reply; });
    Settings::SetString("hosts.account", server.origin());
    AccountLoginUICtrl::Instance()->SyncAccountData();
    ASSERT_TRUE(RunUntil([] { return !AccountLoginUICtrl::IsSyncIngData(); }, 10));
    EXPECT_EQ(server.Count("/userCenter/game-data"), attempts);
  }
  EXPECT_THAT(results, ElementsAre(true, false, false, false));
  EXPECT_TRUE(AccountLoginUICtrl::IsAccountLogined());
  EXPECT_EQ(DataHelper::GetPropCount(PropType::Wand), wands);

  // Pausing has the game write its files; the sign-in record must then be open to its owner alone.
  game.driver.Run("pause");
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(PathDefine::GetPlayerLoginDataSavePath()).permissions(),
            perms::owner_read | perms::owner_write);
}

TEST(AccountDocument, ReadsAPicturesTimeInEveryStoredShape) {
  // The time may sit in the entry itself, in JSON text that holds the entry, or under png. The
  // last two shapes have none and read as empty.
  const std::pair<const char*, const char*> shapes[] = {{R"({"time":"1"})", "1"},
                                                        {R"("{\"time\":\"2\"}")", "2"},
                                                        {R"({"png":{"time":"3"}})", "3"},
                                                        {"{}", ""},
                                                        {"7", ""}};
  for (const auto& [entry, time] : shapes) EXPECT_EQ(AccountDocument::TimeOfPicture(*ParseJson(entry)), time);
  // A picture's value is sent as JSON text and flagged so, a number as it is, in the order of
  // adding.
  EXPECT_EQ(ToJsonText(AccountDataBatchCache().AddPicInfo({{"fox", "9"}}).AddActivityTimestamp(3).GetData()),
            R"([{"key":"cList.fox","value":"{\"time\":\"9\"}","valueIsJsonStr":true},)"
            R"({"key":"activityDay","value":3,"valueIsJsonStr":false}])");
}

}  // namespace
}  // namespace hueloom::test
