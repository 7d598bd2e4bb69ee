/*
 * Checks how an ad is chosen, played and reported, against a scripted native side. What a test
 * sets ready there decides the kind that UIAdLogicCtrl picks, and each result is appended to the
 * fixture's outcomes, so an empty list means that the caller heard nothing. Several rules depend
 * on elapsed time, so the seconds a test runs are part of its case. The later tests cover
 * readiness listeners, the banner, ad loading and the parsing of ready units.
 */
#include "engine/application/application.h"
#include "rewards/ads/ad_banner_ui_ctrl.h"
#include "rewards/ads/ad_define.h"
#include "rewards/ads/ad_manager.h"
#include "rewards/ads/ui_ad_logic_ctrl.h"
#include "support/wand_test.h"

namespace hueloom::test {
namespace {

using Outcome = std::pair<bool, UICustomAdType>;
using Outcomes = std::vector<Outcome>;
using enum UICustomAdType;

class Ads : public testing::Test {
 protected:
  // One flag sets both fallback permissions, so Watch(false) leaves only a rewarded video to play.
  void Watch(bool allowFallbacks = true) {
    UIAdLogicCtrl::Instance()->TryToWatchVideo(
        "test", allowFallbacks, allowFallbacks, UIAdLogicCtrl::Scenes::get_wand, nullptr,
        [this](bool success, UICustomAdType type) { outcomes.emplace_back(success, type); });
  }

  // Declared before the player, so the scripted side already stands when the player is built and
  // is destroyed after it.
  ScriptedNative native;
  ReturningPlayer player;
  Outcomes outcomes;
};

TEST_F(Ads, TheBestKindThatIsReadyAndAllowedIsChosen) {
  const UIAdLogicCtrl& ads = *UIAdLogicCtrl::Instance();
  // The first flag permits an interstitial and the second a house video. Readiness only grows down
  // the test, so each step shows the newly ready kind winning unless its flag forbids it.
  EXPECT_EQ(ads.CheckAdStatus(true, true), InnerVideoAd);
  EXPECT_EQ(ads.CheckAdStatus(true, false), none);
  native.SetInterstitialReady(true);
  EXPECT_EQ(ads.CheckAdStatus(true, true), InterstitialAd);
  EXPECT_EQ(ads.CheckAdStatus(false, true), InnerVideoAd);
  native.SetRewardedVideoReady(true);
  EXPECT_EQ(ads.CheckAdStatus(true, true), VideoAd);
}

TEST_F(Ads, ARewardedVideoReportsOnceHoweverOftenItIsAskedForOrAnswered) {
  native.SetRewardedVideoReady(true, ScriptedNative::AdOutcome::NoReply);
  Watch();
  // The first video has not answered yet, so this second request must add no outcome of its own.
  Watch();
  RunSeconds(5);
  EXPECT_EQ(outcomes, Outcomes());
  // Only the first of the three answers counts; the repeat and the late failure are dropped.
  for (const char* message : {"onVideoComplete", "onVideoComplete", "onVideoFailed"}) native.Post(message);
  RunFrames(2);
  EXPECT_EQ(outcomes, Outcomes({{true, VideoAd}}));

  native.SetRewardedVideoReady(true, ScriptedNative::AdOutcome::Failed);
  native.ClearCalls();
  Watch();
  RunFrames(2);
  EXPECT_EQ(outcomes.back(), Outcome(false, VideoAd));
  EXPECT_EQ(native.Analytics("ad_show_rate").size(), 2u) << "try_to_show and show, but no show_success";
  // The mark of a return from a video outlives the outcome for a while: it still stands two frames
  // later and is gone after 2.1 seconds more.
  EXPECT_TRUE(AdManager::IsBackFromVideoAD());
  RunSeconds(2.1);
  EXPECT_FALSE(AdManager::IsBackFromVideoAD());
}

TEST_F(Ads, AnInterstitialPaysAtOnceButNotWhileAnotherIsShowing) {
  native.SetInterstitialReady(true);
  Watch();
  // Comes while the first interstitial still counts as showing, so it fails at once. The request
  // 3.1 seconds later succeeds again.
  Watch();
  RunSeconds(3.1);
  Watch();
  EXPECT_EQ(outcomes, Outcomes({{true, InterstitialAd}, {false, InterstitialAd}, {true, InterstitialAd}}));

  RunSeconds(3.1);
  int returns = 0;
  AdManager::ShowInterstitialAD([&](bool) { ++returns; });
  // Two rounds of leaving and returning, but the callback belongs to the first alone.
  for (const char* command : {"pause", "resume", "pause", "resume"}) player.driver.Run(command);
  EXPECT_EQ(returns, 1);
}

TEST_F(Ads, WithNothingToPlayThePlayerIsToldAndTheCallerIsNot) {
  Watch(false);
  EXPECT_TRUE(IsWindowShown("Panel_CommonTipView"));
  RunSeconds(3);
  Application::SetReachability(Reachability::NotReachable);
  // Fallbacks are allowed this time, so it is the lost connection that brings the notice.
  Watch();
  UntilWindow("Panel_loadFaild");
  TakeShot("offline_notice");
  TapNode("OkBtn");
  EXPECT_TRUE(RunUntil([] { return !IsWindowShown("Panel_loadFaild"); }));
  EXPECT_EQ(outcomes, Outcomes());
  EXPECT_EQ(native.Analytics("ad_show_rate").size(), 0u);
}

// What a listener of the video's readiness hears while it listens.
struct VideoListener {
  VideoListener() { AdManager::AddVideoStateChangedListener(listener); }
  ~VideoListener() { Stop(); }
  // Runs a second time from the destructor when a test has already called it, so removal has to
  // bear a listener that is no longer there.
  void Stop() { AdManager::RemoveVideoStateChangedListener(listener); }

  std::vector<bool> heard;
  // Captures this, so the object must stay where it was built.
  const ReadyListener listener = [this](bool ready) { heard.push_back(ready); };
};

TEST_F(Ads, ListenersHearChangesAndEveryImmediateCheck) {
  VideoListener listener;
  RunSeconds(4);
  native.SetRewardedVideoReady(true);
  RunSeconds(7);
  AdManager::CheckVideoStateNow();
  listener.Stop();
  AdManager::CheckVideoStateNow();
  // One true comes from the poll that noticed the change and one from the immediate check, which
  // reports even an unchanged state. The check after Stop adds nothing.
  EXPECT_EQ(listener.heard, (std::vector{true, true}));
}

// Nobody awaited the polls while the loop rested, so they were put off: a listener added then hears only what
// changes after it came.
TEST_F(Ads, AListenerAddedAfterARestHearsNothingOfAStateAlreadyReached) {
  RunSeconds(4);
  native.SetRewardedVideoReady(true);
  RunSecondsAtRest(20);
  const VideoListener listener;
  RunSeconds(4);
  native.SetRewardedVideoReady(false);
  RunSeconds(4);
  EXPECT_EQ(listener.heard, (std::vector<bool>{false}));
}

TEST_F(Ads, TheBannerIsOnlyEverHidden) {
  native.SetBannerReady(100);
  AdBannerUICtrl::Instance()->SetSpecialJigsawGameViewCondition(true);
  player.driver.Run("pause");
  player.driver.Run("resume");
  native.ClearCalls();
  RunSeconds(1.2);
  // The hide call is repeated about every ten seconds: one falls within the first 1.2 seconds,
  // none by 10.7, and the second by 11.3.
  EXPECT_EQ(native.CallsOf("HiddenBottomADBannar").size(), 1u);
  RunSeconds(9.5);
  EXPECT_EQ(native.CallsOf("HiddenBottomADBannar").size(), 1u);
  RunSeconds(0.6);
  EXPECT_EQ(native.CallsOf("HiddenBottomADBannar").size(), 2u);
  EXPECT_EQ(native.CallsOf("ShowBottomADBannar").size(), 0u);
}

TEST(AdLoading, TheGameAsksForAdsOnlyWhenTheNativeSideDoesNotLoadThem) {
  for (const bool nativeLoads : {true, false}) {
    // The flag is static, so each setting gets a process of its own and cannot leak into the next
    // round.
    InFreshProcess([&] {
      AdDefine::kSDKAutoLoadAdEnable = nativeLoads;
      ScriptedNative native;
      ReturningPlayer player({.platform = RuntimePlatform::Ios});
      RunSeconds(6);
      EXPECT_EQ(native.CallsOf("extern_LoadVideoAD").empty(), nativeLoads);
    });
  }
}

TEST(VideoAdsReadyInfo, FindsTheFirstReadyUnit) {
  const auto summary = [](const std::optional<std::vector<int>>& units) {
    const VideoAdsReadyInfo info = VideoAdsReadyInfo::From(units);
    return std::tuple(info.readyIndex, info.totalCount, info.IsValid());
  };
  // The third unit is the first one ready, hence index 2 of 3. Without a ready unit the index is
  // -1, and a missing list counts as empty.
  EXPECT_EQ(summary({{0, 0, 1}}), std::tuple(2, 3, true));
  EXPECT_EQ(summary({{0, 0}}), std::tuple(-1, 2, false));
  EXPECT_EQ(summary(std::nullopt), std::tuple(-1, 0, false));
}

}  // namespace
}  // namespace hueloom::test
