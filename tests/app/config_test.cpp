/*
 * Feeds remote settings and a deep link into the app and checks what its readers make of them.
 * Settings travel as they would after a finished download: an event carries a map of strings,
 * ServerConfig takes it in, and static getters turn the stored text into numbers or switches. The
 * phone is scripted, so a test chooses the native answers and can read back the calls made to it.
 */
#include "app/config/deep_link_manager.h"
#include "app/config/server_config.h"
#include "app/config/server_config_helper.h"
#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "bridge/sdk_manager.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

using Helper = ServerConfigHelper;

class RemoteConfig : public testing::Test {
 protected:
  static void Deliver(std::map<std::string, std::string> values) {
    // Init runs again before each delivery, so it must not add a second handler: two deliveries
    // below have to give exactly two refreshes.
    ServerConfig::Instance()->Init();
    GameResponse::NetLoad::onFinishLoadGroupConfig.Raise({std::move(values)});
  }

  TestPhone phone;
};

TEST_F(RemoteConfig, NumbersHaveTheirOwnDefaultsAndLimits) {
  const struct {
    int (*get)();
    const char* key;
    int whenAbsent;
    std::map<std::string, int> whenGiven;
  } cases[] = {
      {Helper::MaxAdToWand, "set_tool_wand_reward_get", 10, {{"abc", 0}, {"-4", 1}, {"7", 7}}},
      {Helper::GetWandCountConfig, "set_tool_wand_initial", 3, {{"0", 0}, {"-1", 3}, {"x", 3}}},
      {Helper::Get_set_puz_count_before_rate_show, "set_puz_count_before_rate_show", 2, {{"0", 2}, {"5", 5}}},
      {Helper::GetPopRewardLimit, "wand_pop_test", 5, {{"", 5}, {"0", 0}}},
  };
  for (const auto& [get, key, whenAbsent, whenGiven] : cases) {
    // The default has to be read before the first delivery of this key, since deliveries merge and
    // the key would then stay set.
    EXPECT_EQ(get(), whenAbsent) << key;
    for (const auto& [text, value] : whenGiven) {
      Deliver({{key, text}});
      EXPECT_EQ(get(), value) << key << " = " << text;
    }
  }
}

TEST_F(RemoteConfig, DeliveriesMergeAndAreAnnounced) {
  int refreshes = 0;
  GameResponse::Common::onRefreshNetGlobalConfig.Add([&] { ++refreshes; });
  Deliver({{"test_func_long_press_piece", "B"}, {"func_btn_consent_reset", "B"}});
  // The first key is left out here and keeps its "B". The lower-case "b" replaces the other "B"
  // and does not count as on.
  Deliver({{"func_btn_consent_reset", "b"}, {"max_b2b_switch", "1"}});
  // An empty group announces nothing, which is why the count below stays at 2.
  GameResponse::NetLoad::onFinishLoadGroupConfig.Raise({});

  EXPECT_TRUE(Helper::GetLong_Press_PieceAbTest());
  EXPECT_FALSE(Helper::GetSettingUmpStatus());
  EXPECT_EQ(refreshes, 2);
  const auto flags = phone.native.CallsOf("SetB2BFlag");
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(flags[0].ToString() + flags[1].ToString(), "SetB2BFlag(true)SetB2BFlag(false)");
}

TEST_F(RemoteConfig, ADeepLinkIsParsedLenientlyAndAppliedOncePerInstall) {
  SDKManager::Instance()->InitSDKManager();
  // The stored list holds links already applied, so the same "a=0" has no effect when the phone
  // reports it.
  GamePrefs::SetString("__DeepLinkSaveData", R"(["a=0"])");
  DeepLinkManager* const links = DeepLinkManager::Instance();
  phone.native.Answer("getDeepLinkInfo", std::string("a=0"));
  EXPECT_FALSE(links->GetDeepLinkProperty("a"));

  // Names and values are trimmed, empty parts are skipped and the first "a" wins over "a=3".
  // "c=1=2" is dropped for its second equals sign. The list below keeps the link as it came,
  // spaces included.
  phone.native.Answer("getDeepLinkInfo", std::string("a = 1 ,,b=2,a=3,c=1=2,d,=1"));
  EXPECT_EQ(links->GetDeepLinkProperty("a"), "1");
  EXPECT_EQ(links->GetDeepLinkProperty("b"), "2");
  EXPECT_FALSE(links->GetDeepLinkProperty("c"));
  EXPECT_EQ(GamePrefs::GetString("__DeepLinkSaveData"), R"(["a=0","a = 1 ,,b=2,a=3,c=1=2,d,=1"])");
}

}  // namespace
}  // namespace hueloom::test
