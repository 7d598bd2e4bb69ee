/*
 * Calls the account routes directly through a router, without a socket. The helper class enciphers
 * each JSON body, posts it and parses the reply, whose code field carries the result even when a
 * request is refused. SignIn returns a piece of JSON that names the player and device, and Fetch
 * and Sync put it into their own bodies, so such a string stands for one sign-in. The accounts are
 * kept in a database under the temporary folder, which lets a test inspect its files or open a
 * second server on them.
 */
#include "server/accounts/user_center.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "engine/codec/json.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "formats/account_wire.h"
#include "support/sandbox.h"

namespace hueloom::server {
namespace {

class UserCenter {
 public:
  UserCenter() {
    // Must be set before the first Post, which enciphers its body.
    Settings::SetString("keys.accountBody", "0123456789abcdef");
    AddUserCenterRoutes(m_router, test::TempDir());
  }

  Json PostRaw(const std::string& method, const std::string& body) const {
    const Response response =
        m_router.Answer({.method = "POST", .path = "/userCenter" + method, .body = body});
    // Refusals answer 200 as well, so the tests look at the code in the body.
    EXPECT_EQ(response.status, 200);
    return ParseJson(response.body).value();
  }
  Json Post(const std::string& method, const std::string& json) const {
    return PostRaw(method, EncipherAccountBody(json).value());
  }

  // The fields that name the signed-in player in later requests.
  std::string SignIn(const std::string& identity, const std::string& device) const {
    // The identity and device are pasted in without escaping, so they must hold no double quote or
    // backslash.
    const Json reply = Post("/user/loginByThirdUuid", R"({"login_type":2,"third_uuid":")" + identity +
                                                          R"(","fpid":")" + device + R"("})");
    // WriteJson keeps the quotes around the uuid. The braces are left to the caller, so more
    // fields can follow.
    return R"("uuid":)" + WriteJson(reply.at("data").at("uuid")) + R"(,"fpid":")" + device + '"';
  }
  Json Fetch(const std::string& who) const { return Post("/game-data", "{" + who + "}"); }
  Json Sync(const std::string& who, const std::string& parts) const {
    return Post("/sync", "{" + who + "," + parts + "}");
  }

 private:
  Router m_router;
};

std::string Achievement(const std::string& data, int compareType, int value) {
  // The id is fixed, so each sync of a player addresses the same record.
  return R"("achievement":[{"id":"7","data":")" + data + R"(","compare_type":)" +
         std::to_string(compareType) + R"(,"compare_value":)" + std::to_string(value) + "}]";
}

TEST(UserCenter, OnlyTheDeviceThatSignedInLastReachesTheAccount) {
  const UserCenter server;
  // The quote and the dashes have meaning in SQL; here they must count as plain text, and the same
  // identity must find the same account again below.
  const std::string first = server.SignIn("secret' OR 1=1 --", "phone");
  ASSERT_EQ(server.Sync(first, Achievement("mine", 0, 0)).at("code"), 200);
  // Another identity on the same phone gets an empty account of its own.
  EXPECT_EQ(server.Fetch(server.SignIn("stranger", "phone")).at("data"), Json(JsonObject()));

  const std::string second = server.SignIn("secret' OR 1=1 --", "tablet");
  EXPECT_EQ(server.Sync(first, Achievement("stale", 0, 0)).at("code"), 401);
  EXPECT_EQ(server.Fetch(first).at("code"), 401);
  // The device is the right one, but the uuid was never given out.
  EXPECT_EQ(server.Fetch(R"("uuid":"guess","fpid":"tablet")").at("code"), 401);
  EXPECT_EQ(server.Fetch(second).at_pointer("/data/achievement/0/data"), "mine");
  EXPECT_EQ(ReadTextFile(test::TempDir() / "accounts.db").value().find("secret"), std::string::npos);
}

TEST(UserCenter, RecordsAreReplacedAsTheirCompareTypeSays) {
  const UserCenter server;
  const std::string who = server.SignIn("me", "phone");
  // Type 1 keeps the higher value: 4 loses to 5, then 6 wins. Type 2 keeps the lower: 7 loses to
  // 6, then 1 wins. Type 0 then takes the new record.
  const std::tuple<const char*, int, int, const char*> steps[] = {{"a", 1, 5, "a"}, {"b", 1, 4, "a"},
                                                                  {"c", 1, 6, "c"}, {"d", 2, 7, "c"},
                                                                  {"e", 2, 1, "e"}, {"f", 0, 0, "f"}};
  for (const auto& [data, compareType, value, kept] : steps) {
    server.Sync(who, Achievement(data, compareType, value));
    EXPECT_EQ(server.Fetch(who).at_pointer("/data/achievement/0/data"), kept) << data;
  }
}

TEST(UserCenter, AMalformedSyncStoresNothing) {
  const UserCenter server;
  const std::string who = server.SignIn("me", "phone");
  EXPECT_EQ(server.PostRaw("/sync", "not enciphered").at("code"), 400);
  for (const char* bad :
       {R"("picture":{})", R"("picture":[7])", R"("picture":[{"pic_id":"a"}])", R"("inventory":[])"}) {
    // The valid achievement stands before the bad part in the same request, so a server that
    // stored as it read would keep it.
    EXPECT_EQ(server.Sync(who, Achievement("good", 0, 0) + "," + bad).at("code"), 400) << bad;
  }
  EXPECT_EQ(server.Fetch(who).at("data"), Json(JsonObject()));
}

TEST(UserCenter, OnlyTheOwnerCanReadTheAccounts) {
  const UserCenter server;
  // Makes the database write something. The server stays open during the checks, because SQLite
  // removes the -wal file when the last connection closes.
  server.SignIn("me", "phone");
  using std::filesystem::perms;
  for (const char* file : {"accounts.db", "accounts.db-wal"}) {
    EXPECT_EQ(status(test::TempDir() / file).permissions(), perms::owner_read | perms::owner_write) << file;
  }
}

TEST(UserCenter, AnAcknowledgedSyncSurvivesAKill) {
  test::InFreshProcess(
      [] {
        const UserCenter server;
        server.Sync(server.SignIn("me", "phone"), Achievement("kept", 0, 0));
        // No destructor runs after this signal, so the record must already be stored when Sync
        // returns.
        raise(SIGKILL);
      },
      false);
  const UserCenter server;
  EXPECT_EQ(server.Fetch(server.SignIn("me", "phone")).at_pointer("/data/achievement/0/data"), "kept");
}

}  // namespace
}  // namespace hueloom::server
