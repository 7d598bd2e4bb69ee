/*
 * Runs a real server over a small catalogue in a temporary folder and talks to it by HTTP, mostly
 * through the form calls that the game makes. The fixture sets the clock and writes the files
 * before the server starts. A test that needs a restart replaces m_server with one built from the
 * same options, so whatever the old one left in its data folder carries over. The tests cover the
 * picture calendar, item and config replies, texts, refused requests and the listening rules.
 */
#include "server/server.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/codec/json.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "formats/aes_center.h"
#include "formats/catalogue.h"
#include "support/sandbox.h"
#include "support/stub_server.h"

namespace hueloom::test {
namespace {

// Unix milliseconds in UTC. Midday keeps the date from turning while a test runs.
constexpr int64_t kNoonOf20240320 = 1'710'936'000'000;
constexpr int64_t kDay = 86'400'000;

class ServerTest : public testing::Test {
 protected:
  ServerTest() {
    Time::SetUtcOffsetSeconds(0);
    Time::SetUnixMilliseconds(kNoonOf20240320);
    Catalogue catalogue{.categories = {{2, "Animals"}, {6, "Fine Food"}}};
    // Every seventh picture, p0 to p42, goes into category 6 and the rest into category 2. With 43
    // pictures, three are left over after the forty of the first day.
    for (int i = 0; i < 43; ++i) {
      catalogue.pictures.push_back({.id = "p" + std::to_string(i), .categories = {i % 7 ? 2 : 6}});
    }
    catalogue.pictures[0].assets.picJBin = {"pictures/p0.j", "900150983cd24fb0d6963f7d28e17f72"};
    Put(kCatalogueFileName, ToJsonText(catalogue));
    Put("pictures/p0.j", "abc");
    Put("texts/English.json", R"({"Play":"Play!"})");
    Put("texts/ChineseSimplified.json", R"({"Play":"开始"})");
    m_server.emplace(m_options);
  }

  void Put(const std::string& path, std::string_view text) {
    WriteFileSafely(m_options.catalogueDir + "/" + path, AsBytes(text));
  }

  // Made anew for each use, as a replaced server may have another origin.
  httplib::Client Client() const { return httplib::Client(m_server->origin()); }

  // Throws if the reply is not JSON, so a broken answer ends the test and is not taken for an
  // empty one.
  Json Call(const std::string& method, const httplib::Params& form = {}) const {
    return ParseJson(Client().Post("/qvx01/v1/" + method, form)->body).value();
  }

  // Pages as the game does: each from the day before the last picture's.
  std::vector<std::string> AllPictures(int category, int startDate) const {
    std::vector<std::string> names;
    // The inner loop leaves startDate at the last picture's date and the loop step then lowers it
    // by one. A page without pictures still moves it on, so paging cannot stand still.
    for (bool isEnd = false; !isEnd; --startDate) {
      const Json page =
          Call("gallery", {{"pic_type", std::to_string(category)}, {"start_date", std::to_string(startDate)}})
              .at("data");
      isEnd = page.at("isEnd").as_bool();
      for (const Json& picture : page.at("picList").as_array()) {
        names.push_back(JsonText(picture.at("picName")));
        startDate = JsonGet<int>(picture, "picUnlockDate");
      }
    }
    return names;
  }

  // The data folder lies apart from the catalogue, whose files are served to clients.
  server::ServerOptions m_options{.catalogueDir = TempDir() / "catalogue", .dataDir = TempDir() / "server"};
  std::optional<server::Server> m_server;
};

TEST_F(ServerTest, FortyPicturesAreThereAtFirstAndThenOneADay) {
  std::vector<std::string> expected;
  expected.reserve(40);
  for (int i = 0; i < 40; ++i) expected.push_back("p" + std::to_string(i));
  EXPECT_EQ(AllPictures(0, 20240320), expected);
  // p42 belongs to this category too but has not arrived yet.
  EXPECT_THAT(AllPictures(6, 20240320), testing::ElementsAre("p0", "p7", "p14", "p21", "p28", "p35"));

  // Dates still count from the first start.
  Time::SetUnixMilliseconds(kNoonOf20240320 + 2 * kDay);
  m_server.emplace(m_options);
  // Two days bring two pictures, and the newest comes first.
  expected.insert(expected.begin(), {"p41", "p40"});
  EXPECT_EQ(AllPictures(0, 20240322), expected);
}

TEST_F(ServerTest, ADamagedFirstDayTakesBackNoneOfThePicturesThatArrivedSince) {
  const std::string firstDay = m_options.dataDir + "/first_day.txt";
  Time::SetUnixMilliseconds(kNoonOf20240320 + 2 * kDay);
  // An empty file, a short one, one of nine zero bytes and one of the usual length with a wrong
  // first character.
  for (const std::string& damaged :
       {std::string(), std::string("2024"), std::string(9, '\0'), std::string("x0240320\n")}) {
    SCOPED_TRACE(testing::PrintToString(damaged));
    // Stops the running server before its file is replaced, so that the next one has to read the
    // damaged day.
    m_server.reset();
    ASSERT_TRUE(WriteFileSafely(firstDay, AsBytes(damaged)));
    m_server.emplace(m_options);
    // 40 + 2: the backup copy still tells the true first day.
    EXPECT_THAT(AllPictures(0, 20240322), testing::SizeIs(42));
  }

  // Without a good copy the calendar begins again, but neither damaged day is overwritten.
  for (const char* damaged : {"2024", "x0240320"}) {
    m_server.reset();
    ASSERT_TRUE(WriteFileSafely(firstDay, AsBytes(damaged)));
    ASSERT_TRUE(WriteFileSafely(firstDay + ".bak", AsBytes(damaged)));
    m_server.emplace(m_options);
  }
  // Each damaged day is kept, the ones that their copy stood in for too.
  std::vector<std::string> kept;
  // An absent file reads as "missing", which sets it apart from the first kept one, which is
  // empty. The numbers run on over both loops, so no kept file replaces an earlier one.
  for (const char* name : {".damaged", ".damaged.2", ".damaged.3", ".damaged.4", ".damaged.5", ".damaged.6"})
    kept.push_back(ReadTextFile(firstDay + name).value_or("missing"));
  EXPECT_THAT(kept, testing::ElementsAre("", "2024", std::string(9, '\0'), "x0240320\n", "2024", "x0240320"));
  EXPECT_THAT(AllPictures(0, 20240322), testing::SizeIs(40)) << "the calendar begins today";
}

TEST_F(ServerTest, ItemsCarryBase64DigestsOfFilesThatCanBeFetched) {
  // Adds thousands of empty names to an unknown one and a repeated one; p0 must still come back
  // exactly once.
  const std::string unknownNames(20000, ',');
  const JsonArray list =
      Call("gItem", {{"items", "p0,nope,p0" + unknownNames}}).at_pointer("/data/picList").as_array();
  ASSERT_EQ(list.size(), 1u);
  const Json& puzzle = list[0].at_pointer("/picAssets/picJBin");
  // The catalogue holds the digest as hex, and the reply carries its raw bytes in base64: 90 01 50
  // becomes kAFQ.
  EXPECT_EQ(JsonText(puzzle.at("md5")), "kAFQmDzST7DWlj99KOF/cg==");

  const httplib::Result file = Client().Get("/" + JsonText(puzzle.at("url")));
  EXPECT_EQ(file->body, "abc");
  EXPECT_EQ(file->get_header_value("Content-Length"), "3");
}

TEST_F(ServerTest, ConfigAlwaysNamesTheTabsAndTheHouseVideos) {
  // Neither settings nor a house video file exist yet. The 0 at the head of the list is the
  // category under which the gallery returns pictures of every kind.
  EXPECT_EQ(WriteJson(Call("config").at("data")),
            R"({"set_func_category_name_id":"Animals,2|Fine Food,6","set_func_category_list":"0,2,6",)"
            R"("set_inner_video_ad_resource":"[]"})");

  Put(kHouseVideosFileName, R"([{"name": "clip"}])");
  Settings::Set("server", *ParseJson(R"({"encipherReplies":true,"remoteConfig":{"extra":5}})"));
  Settings::SetString("keys.serverReply", "0123456789abcdef");
  m_server.emplace(m_options);
  const httplib::Result reply = Client().Get("/qvx01/v1/config");
  EXPECT_EQ(reply->get_header_value("is-encryption"), "true");
  const Json envelope = ParseJson(AESCenter::Decrypt(reply->body).value()).value();
  // The file's JSON travels as text inside a string field and is written anew on the way, which is
  // why the space after the colon is gone.
  EXPECT_EQ(JsonText(envelope.at_pointer("/data/set_inner_video_ad_resource")), R"([{"name":"clip"}])");
  EXPECT_EQ(JsonGet<int>(envelope.at("data"), "extra"), 5);
  // The reply counts in seconds, the constant in milliseconds.
  EXPECT_NEAR(JsonGet<double>(envelope, "utcTime"), kNoonOf20240320 / 1000.0, 600);
}

TEST_F(ServerTest, TextsAreSentUnlessTheClientHoldsTheirVersion) {
  const auto ask = [&](const char* language, const std::string& version, const char* force) {
    return Call("localization",
                {{"language_key", language}, {"language_version", version}, {"force_get", force}})
        .at("data");
  };
  // No text has version -1, so this call fetches the version that the next ones claim to hold.
  const std::string version = JsonText(ask("ChineseSimplified", "-1", "1").at("version"));
  EXPECT_EQ(WriteJson(ask("ChineseSimplified", version, "0").at("language")), "{}");
  // Force sends the texts even though the version matches, and the short language name leads to
  // the same texts.
  EXPECT_EQ(WriteJson(ask("Chinese", version, "1").at("language")), R"({"Play":"开始"})");
  // A language that is not known falls back to English, whose version differs from the one held,
  // so its texts are sent without force.
  EXPECT_EQ(WriteJson(ask("../catalogue", version, "0").at("language")), R"({"Play":"Play!"})");
}

TEST_F(ServerTest, BadRequestsAreRefusedAndNothingOutsideTheFolderIsServed) {
  WriteFileSafely(TempDir() / "secret", AsBytes("secret"));
  // The link itself lies inside the served folder, so a check of the requested path alone would
  // not stop it.
  std::filesystem::create_symlink(TempDir() / "secret", m_options.catalogueDir + "/link");
  const std::string paths[] = {"/../secret",
                               "/%2e%2e/secret",
                               "/pictures/..%2f..%2fsecret",
                               "/link",
                               "/pictures",
                               "/",
                               "/" + (TempDir() / "secret").string(),
                               "/pictures/p0.j%00",
                               "/qvx01/v1/nope",
                               "/" + std::string(5000, 'a')};
  for (const std::string& path : paths) EXPECT_EQ(Client().Get(path)->status / 100, 4) << path;
  EXPECT_EQ(Client().Delete("/pictures/p0.j")->status, 405);
  // Both ranges begin beyond the three bytes of the file, and the whole file is sent.
  EXPECT_EQ(Client().Get("/pictures/p0.j", {{"Range", "bytes=9-99,500-"}})->body, "abc");

  httplib::Client inflating = Client();
  inflating.set_compress(true);
  // Five megabytes of one letter shrink to very little on the wire, so the limit has to apply to
  // the inflated size.
  EXPECT_EQ(inflating.Post("/qvx01/v1/gItem", std::string(5 << 20, 'x'), "text/plain")->status, 413);

  // The last two are eight characters long like a real date, but one names 30 February and the
  // other has a sign. The refusal stands in the errorCode of the reply's body.
  for (const char* date : {"", "tomorrow", "20240230", "-2024031"}) {
    EXPECT_EQ(JsonGet<int>(Call("gallery", {{"pic_type", "0"}, {"start_date", date}}), "errorCode"), 400)
        << date;
  }
}

TEST_F(ServerTest, OnlyLoopbackMayDoWithoutTlsAndAPortIsNotShared) {
  server::ServerOptions options = m_options;
  options.listen = {.host = "0.0.0.0"};
  EXPECT_THROW(server::Server{options}, std::runtime_error);
  // Takes the port of the fixture's running server from the end of its origin.
  options.listen = {.port = std::stoi(m_server->origin().substr(m_server->origin().rfind(':') + 1))};
  EXPECT_THROW(server::Server{options}, std::runtime_error);

  const Certificate certificate = Certificate::For("127.0.0.1");
  options.listen = {.certFile = certificate.certFile, .keyFile = certificate.keyFile};
  m_server.emplace(options);
  httplib::Client client = Client();
  // The certificate is made for this test, so the client has to be told to accept it.
  client.set_ca_cert_path(certificate.certFile);
  const httplib::Result reply = client.Get("/pictures/p0.j");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "abc");
}

}  // namespace
}  // namespace hueloom::test
