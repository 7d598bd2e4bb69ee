/*
 * Raises ad revenue events by hand and checks which analytics lines follow, then checks that an
 * attribution report outlives its process. Impressions of type 1 are reported at once, while those
 * of type 3 are summed per network until a flush moment. A separate running sum lives in a setting
 * and sends an event of its own when it is large enough.
 */
#include "app/state/game_prefs.h"
#include "bridge/sdk_manager.h"
#include "rewards/ads/ui_ad_logic_ctrl.h"
#include "telemetry/attribution/appsflyer_center.h"
#include "telemetry/revenue/ad_revenu_event_manager.h"
#include "telemetry/telemetry_fixture.h"
#include "views/level/jigsaw_ui_bridge.h"

namespace hueloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void Impression(int adType, const char* network, double revenue) {
  // Creates the manager before the event is raised, since one created later would miss it.
  AdRevenuEventManager::Instance();
  SDKManager::Instance()->onADRevenue.Raise({"banner", "USD", revenue, adType, network});
}

TEST(AdRevenue, SumsGoOutAtEachFlushMoment) {
  test::TelemetryRun run;
  UIAdLogicCtrl::Instance()->adPicName = "owl";
  Impression(1, "a", 0.5);
  EXPECT_THAT(
      run.Take("ads_"),
      ElementsAre(R"(ads_revdata "adunit_format":"banner","network_name":"a","publisher_revenue":0.5)"));

  const Action moments[] = {
      [&] {
        for (int frame = 0; frame < 61 * 60; ++frame) {
          // Nothing has gone out after 3540 frames, yet the sum must be out after 3660. At 60
          // frames a second that puts the flush at about a minute.
          if (frame == 59 * 60) {
            EXPECT_THAT(run.Take("ads_"), IsEmpty());
          }
          test::RunFrames();
          AdRevenuEventManager::Instance()->Update();
        }
      },
      [] { JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameViewExit.Raise({}); },
      [] { Application::SetPaused(true); },
      [] { GameSystem::Instance()->QuitGame(); },
  };
  // Every round expects the same totals, which also proves that a flush starts the sums afresh.
  // Networks come out in the order first seen: b with 0.25 + 0.5 = 0.75 from two impressions, then
  // a with 0.125 from one.
  for (const Action& flush : moments) {
    Impression(3, "b", 0.25);
    Impression(3, "a", 0.125);
    Impression(3, "b", 0.5);
    EXPECT_THAT(run.Take("ads_"), IsEmpty());
    flush();
    EXPECT_THAT(
        run.Take("ads_"),
        ElementsAre(testing::EndsWith(R"("b","publisher_revenue":0.75,"e_amount":2,"e_object":"owl")"),
                    testing::EndsWith(R"("a","publisher_revenue":0.125,"e_amount":1,"e_object":"owl")")));
  }
}

TEST(AdRevenue, TheRunningSumGoesOnFromItsSetting) {
  test::TelemetryRun run;
  // 0.008 + 0.002 reaches 0.01 and sends ua_adrev10. The sum then starts over, so the second
  // impression leaves 0.004 in the setting. The prefix match leaves room for rounding digits after
  // 0.01.
  GamePrefs::SetFloat("ua_revenue124", 0.008f);
  Impression(1, "a", 0.002);
  Impression(1, "a", 0.004);
  EXPECT_THAT(run.Take("ua_"), ElementsAre(R"(ua_adrev "value":0.002,"currency":"USD")",
                                           testing::StartsWith(R"(ua_adrev10 "value":0.01)"),
                                           R"(ua_adrev "value":0.004,"currency":"USD")"));
  EXPECT_EQ(GamePrefs::GetFloat("ua_revenue124"), 0.004f);
}

TEST(Attribution, AReportIsKeptForTheNextLaunch) {
  // The child process takes its singletons with it, so whatever the second run finds must come
  // from storage.
  test::InFreshProcess([] {
    test::TelemetryRun run;
    AppsflyerCenter::Init();
    EXPECT_EQ(AppsflyerCenter::GetDictionary(), std::nullopt);
    // An array is valid JSON but no report, and it must leave the dictionary unset.
    SDKManager::Instance()->ReceiveMessage("OnAppsflyerData", "[1]");
    EXPECT_EQ(AppsflyerCenter::GetDictionary(), std::nullopt);
    EXPECT_FALSE(AppsflyerCenter::IsCampaignUser());
    SDKManager::Instance()->ReceiveMessage("OnAppsflyerData",
                                           R"({"campaign":7,"other":1,"media_source":"m"})");
  });
  test::TelemetryRun run;
  // The two known keys are renamed and put in a fixed order, and the key named other is dropped.
  EXPECT_EQ(WriteJson(AppsflyerCenter::GetDictionary().value()), R"({"u_media_source":"m","u_campaign":7})");
  EXPECT_TRUE(AppsflyerCenter::IsCampaignUser());
}

}  // namespace
}  // namespace hueloom
