/*
 * Exercises the config and gallery calls of the net loader against a stub server, then the page
 * parser by itself. The stub records each request and gives prepared replies, so tests can check
 * both what was sent and what the callbacks received. Calls are asynchronous: nothing arrives
 * until the loop runs, either for a few frames when only the request matters or until a callback
 * has set its answer. Waits of several minutes bring out the pause that follows an unusable reply.
 */
#include "app/events/game_response.h"
#include "app/state/global_data.h"
#include "formats/aes_center.h"
#include "net/api/net_config_data_json_parser.h"
#include "net/api/net_config_data_loader.h"
#include "net/net_test.h"
#include "support/error_capture.h"

namespace hueloom::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Parser = NetConfigDataJsonParser;
using Result = NetConfigLoadResponseType;

class ConfigApiClientTest : public NetTest {
 protected:
  static NetConfigDataLoader* Api() { return NetConfigDataLoader::Instance(); }

  // Turns the asynchronous call into a plain return value by running the loop until the callback
  // fires. Should it never fire, value() throws on the empty optional.
  static std::pair<Result, NetLoadResponseType> AskConfig() {
    std::optional<std::pair<Result, NetLoadResponseType>> answer;
    Api()->RequestPlayerGroupConfig([&](Result result, NetLoadResponseType transport) {
      answer = {result, transport};
    });
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer.value();
  }
};

TEST_F(ConfigApiClientTest, ParametersTravelEscapedAsQueryAndAsForm) {
  m_phone.native.Answer("GetAppVersion", std::string("8.1.2.40"));
  m_phone.native.Answer("GetUserId", std::string("a&b=c d"));
  GlobalData::SetInstallGameVersion("7.5.0");
  Api()->RequestGalleryPictureList(DateTime(2024, 2, 9), 11, LoadType::Add, false, {});
  RunFrames(3);

  const StubRequest request = m_server.requests().at(0);
  // The same encoded text travels twice, as query and as body.
  EXPECT_EQ(request.target, "/qvx01/v1/gallery?" + request.body);
  EXPECT_THAT(request.body, testing::MatchesRegex(
                                "os_type=Android&game_ver=8.1.2&register_ver=7.5.0&register_date=[0-9]{8}&"
                                "game_date=[0-9]{8}&game_actDay=0&group_id=-1&user_id=a%26b%3Dc%20d&"
                                "pic_type=11&start_date=20240209&hide_finish=0&resolu_width=[0-9]+"));
  EXPECT_EQ(request.headers.at("User-Agent"), "gzip");
  // The three version parts that were sent, joined as digits.
  EXPECT_EQ(Api()->versionNumber(), 812);
}

TEST_F(ConfigApiClientTest, AnEncipheredReplyIsAnnouncedAroundItsCallback) {
  Settings::SetString("keys.serverReply", "0123456789abcdef");
  // The data field is itself JSON packed into a string, so it is parsed a second time.
  const char* envelope = R"({"errorCode":null,"iso":"NZ","data":"{\"n\":5,\"on\":true,\"gone\":null}"})";
  Serve(ApiPath("config"), {.body = *AESCenter::Encrypt(envelope), .headers = {{"is-encryption", "true"}}});

  std::vector<std::string> order;
  GameResponse::NetLoad::onFinishLoadGroupConfig.Add([&](const FinishLoadGroupConfigArgs& args) {
    // Values arrive as text: 5 becomes "5" and true becomes "True", while the null entry is left
    // out.
    EXPECT_THAT(*args.globalConfig, ElementsAre(Pair("n", "5"), Pair("on", "True")));
    order.push_back("event");
  });
  GameResponse::NetLoad::onAfterFinishLoadGroupConfig.Add([&] { order.push_back("after"); });
  Api()->RequestPlayerGroupConfig([&](auto...) { order.push_back("callback"); });
  // The wait ends once anything is recorded, so all three entries must come in the same step of
  // the loop.
  ASSERT_TRUE(RunUntil([&] { return !order.empty(); }));
  EXPECT_THAT(order, ElementsAre("event", "callback", "after"));
  EXPECT_EQ(GlobalData::CountryCode, "NZ");
}

TEST_F(ConfigApiClientTest, AReplyWithoutAPayloadCoolsItsMethodForFiveMinutes) {
  // The last reply counts as a success, yet its empty data starts the same pause as the faulty
  // ones.
  const std::pair<StubReply, Result> cases[] = {
      {{.body = "<html>\xFF"}, Result::DataError},
      {{.body = "not Base64", .headers = {{"is-encryption", "true"}}}, Result::DataError},
      {{.body = R"({"errorCode":7})"}, Result::DataError},
      {{.body = R"({"data":{}})"}, Result::Success},
  };
  for (const auto& [reply, result] : cases) {
    Serve(ApiPath("config"), reply);
    EXPECT_THAT(AskConfig(), Pair(result, NetLoadResponseType::Success)) << reply.body;
    // 295 seconds is just inside the five minutes, so the next call fails before reaching the
    // server. The 12 added after it make 307, and the following case can get through.
    RunSeconds(295);
    EXPECT_THAT(AskConfig(), Pair(Result::NetLoadError, NetLoadResponseType::PreCheckFail));
    RunSeconds(12);
  }
  // Eight calls were made, but only the first of each case was sent.
  EXPECT_EQ(CallsOf("config"), 4);
}

TEST_F(ConfigApiClientTest, OnlyARefreshOfTheGalleryIsRetried) {
  Serve(ApiPath("gallery"), {.status = 500});
  // The counts are running totals: Add sends one request, and RefreshAll brings the total from 1
  // to 7, which is one try and five retries.
  for (const auto& [loadType, callsSoFar] : {std::pair{LoadType::Add, 1}, {LoadType::RefreshAll, 7}}) {
    std::optional<GalleryNetConfigLoadResponseType> answer;
    Api()->RequestGalleryPictureList({}, 0, loadType, false, [&](auto result, auto...) { answer = result; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, GalleryNetConfigLoadResponseType::NetLoadError);
    EXPECT_EQ(CallsOf("gallery"), callsSoFar);
  }
}

TEST_F(ConfigApiClientTest, CallsThatDifferOnlyInTheirFormAreNotMerged) {
  Api()->RequestMultiPictureConfig({"fox", "owl"}, {});
  Api()->RequestMultiPictureConfig({"koi"}, {});
  RunFrames(3);
  // A set, so the order of arrival does not matter; merged calls would leave a single entry.
  std::set<std::string> asked;
  for (const StubRequest& request : m_server.requests())
    asked.insert(request.target + " " + request.params.at("items"));
  EXPECT_THAT(asked, ElementsAre("/qvx01/v1/gItem fox,owl", "/qvx01/v1/gItem koi"));
}

TEST_F(ConfigApiClientTest, APageKeepsWhatIsSoundInIt) {
  ErrorCapture errors;
  const auto page = Parser::ParseToGalleryPicList_New(*ParseJson(R"({"isEnd":1,"picLength":99,"picList":[
      null, 4, {}, {"picName":"../../escape"},
      {"picName":"fox","picClassIds":"2,x,5","picType":"7","picLevel":"hard","picUnlockDate":"20240229-extra",
       "picAssets":{"picJBin":{"md5":"m","url":"u"},"picJpicBin":3}},
      {"picName":"owl","picUnlockDate":"20240230"}]})"));
  ASSERT_TRUE(page);
  // The length is counted from the entries kept, fox and owl, and not taken from the 99 in the
  // reply.
  ASSERT_EQ(page->picLength, 2);
  // A numeric 1 does not count as true here.
  EXPECT_FALSE(page->isEnd);
  const TempData_GalleryPicture& fox = *page->picList[0];
  // Reading stops at the bad "x", so the 5 behind it is lost as well.
  EXPECT_THAT(fox.picClassIdList, ElementsAre(2));
  EXPECT_EQ(fox.picType, 7);
  // Text that is not a number falls back to 0, while the quoted "7" above is accepted.
  EXPECT_EQ(fox.picLevel, 0);
  EXPECT_EQ(fox.picUnlockDate, DateTime(2024, 2, 29));
  EXPECT_EQ(fox.picJBin.url, "u");
  // February 30 does not exist, so the date falls back to the present. The comparison needs Now to
  // give the same value here as in the parser.
  EXPECT_EQ(page->picList[1]->picUnlockDate, DateTime::Now());
  // Only the class id is reported; the dropped entries, the level and the impossible date log no
  // error.
  EXPECT_THAT(errors.Take(), ElementsAre("pic fox classId is error, classStr = 2,x,5"));

  // Without a picList array there is no page at all, as opposed to a page with no pictures.
  for (const char* payload : {"null", "[]", "{}", R"({"picList":{}})"}) {
    EXPECT_FALSE(Parser::ParseToGalleryPicList_New(*ParseJson(payload))) << payload;
  }
}

}  // namespace
}  // namespace hueloom::test
