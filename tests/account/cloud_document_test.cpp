/*
 * Drives the account document through a scripted phone. Each test queues the native reply first,
 * makes the request, then runs frames until the answer has come back through the callback named
 * with that reply. One test covers reading, the other writing, and both work on the same
 * process-wide manager.
 */
#include <gmock/gmock.h>

#include "account/cloud_document/account_info_manager.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/json.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

using testing::ElementsAre;

class CloudDocumentTest : public testing::Test {
 protected:
  CloudDocumentTest() { SDKManager::Instance()->InitSDKManager(); }

  TestPhone phone{RuntimePlatform::Ios};
  AccountInfoManager& cloud = *AccountInfoManager::Instance();
};

TEST_F(CloudDocumentTest, ALongDocumentIsReadOverSeveralFrames) {
  // Eight hours east of UTC, so the expected 86400 shows that the document's time is read as UTC;
  // read as local time it would be 57600.
  setenv("TZ", "CST-8", 1);
  tzset();
  // The undated picture is left out, hence 120 entries and not 121. The order is the document's:
  // sorted by name, p99 would come last instead of p119.
  JsonObject pictures{{"undated", JsonObject{}}};
  for (int i = 0; i < 120; ++i) pictures["p" + std::to_string(i)] = JsonObject{{"time", std::to_string(i)}};
  const JsonObject document{{"cList", pictures},
                            {"registerTimestamp", "77"},
                            {"time", "1970-01-02 00:00:00"},
                            {"lvInfo", JsonObject{{"level", 4}}}};
  phone.native.Reply("extern_GetStoreData", "__OnGetStoreDataCallback",
                     WriteJson(JsonObject{{"data", document}}));

  std::optional<AccountGameInfo> read;
  cloud.GetAccountGameInfo([&](const AccountGameInfo& info) { read = info; });
  RunFrames(2);
  EXPECT_FALSE(read);
  ASSERT_TRUE(RunUntil([&] { return read.has_value(); }, 1));
  ASSERT_EQ(read->PicList.size(), 120);
  EXPECT_EQ(read->PicList.back().PicName, "p119");
  EXPECT_EQ(read->PicList.back().TimeStamp, "119");
  // The document holds no activity day, and -1 stands for that.
  EXPECT_EQ(read->ActivityDay, -1);
  EXPECT_EQ(read->RegisterTimeStamp, "77");
  EXPECT_EQ(read->ServerTimeStamp, "86400");
  EXPECT_EQ(read->LvInfo, R"({"level":4})");
}

TEST_F(CloudDocumentTest, EveryBatchIsAnsweredAndOnlyASuccessMovesTheDate) {
  std::vector<std::string> heard;
  cloud.onUpdateSyncDate = [&](const std::string&) { heard.push_back("date"); };
  cloud.onBatchUpdateSyncResult = [&](bool ok) { heard.push_back(ok ? "written" : "refused"); };
  const auto write = [&](const AccountDataBatchCache& batch, const std::string& result) {
    phone.native.Reply("extern_UpdateOrAddBatchData", "__OnUpdateOrAddDataCallback",
                       WriteJson(JsonObject{{"result", result}, {"customData", "batch"}}));
    cloud.UpdataOrAddBatchData(batch);
    RunFrames(2);
    // Empties the log, so each write is judged by its own events.
    return std::exchange(heard, {});
  };

  EXPECT_THAT(write(AccountDataBatchCache().AddActivityTimestamp(3), "0"), ElementsAre("refused"));
  EXPECT_EQ(cloud.GetLastUpdateDate(), "");
  EXPECT_THAT(write({}, "1"), ElementsAre("date", "written"));

  // A single write answers through the same callback name as a batch, but raises no batch result,
  // and its own callback runs before the date's.
  phone.native.Reply("extern_UpdateOrAddData", "__OnUpdateOrAddDataCallback",
                     R"({"result":"1","customData":""})");
  cloud.UpdateOrAddPicInfo(AccountPicInfo{"fox", "9"}, [&](const auto&) { heard.push_back("picture"); });
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("picture", "date"));
  EXPECT_THAT(phone.native.calls().back().ToString(), testing::HasSubstr(R"("hueloom-users", "cList.fox")"));
}

}  // namespace
}  // namespace hueloom::test
