/*
 * Follows the wand balance through daily gifts, the free wand, rewarded clips and the offer made
 * to an idle player. Tests move the day or the clock forward and compare the shown texts with the
 * stored counts. Where a launch matters, it runs in a process of its own, and the saved balance
 * carries over to the next. Many waits come in pairs, one that must end too early and one that
 * must be long enough, to bracket a delay.
 */
#include <gmock/gmock.h>

#include "app/storage/path_define.h"
#include "desktop/services/services.h"
#include "engine/scene/world.h"
#include "support/puzzle_player.h"
#include "support/wand_test.h"
#include "views/gallery/gallery_main_list_item.h"

namespace hueloom::test {
namespace {

void OpenFreeWands() {
  TapNode("storeBtn");
  UntilWindow("FreeWandsWindow");
}

void TakeFreeWand() {
  OpenFreeWands();
  TapNode("item_ad");
  ClaimReward();
}

bool IsOfferShown() {
  // The node can be found while the offer is hidden, so its position in the window decides.
  return WindowRect(FindNode("prt")).x > 0;
}

TEST(WandsJourney, ThreeAtFirstThreeMoreEachDayAndAFreeOne) {
  InFreshProcess([] {
    SetDay(0);
    ReturningPlayer player;
    // Three to begin with and three for the first day.
    EXPECT_EQ(TextOf("storeBtn"), "6");
    EXPECT_TRUE(FindNode("obj_redPoint"));
    TakeShot("wands_gallery");

    OpenFreeWands();
    EXPECT_TRUE(FindNode("FreeWandsWindow/obj_redPoint"));  // Over the gallery's, which the mask dims.
    TakeShot("wands_free");
    TapNode("item_ad");
    RunSeconds(1.7);
    TakeShot("wands_reward");
    ClaimReward();
    EXPECT_EQ(TextOf("FreeWandsWindow/txt_wand"), "7");
    // The free wand is not taken from the ten clips of the bank.
    EXPECT_EQ(TextOf("txt_adCount"), "10 Times");
    EXPECT_FALSE(FindNode("obj_redPoint"));
  });
  // A relaunch on day 0 adds nothing to the 7. Day 1 adds three, making 10, and brings back the
  // red dot for a new free wand.
  for (const auto& [day, wands] : {std::pair{0, 7}, {1, 10}}) {
    InFreshProcess([day = day, wands = wands] {
      SetDay(day);
      ReturningPlayer player;
      EXPECT_EQ(ShownWands(), wands);
      EXPECT_EQ(FindNode("obj_redPoint") != nullptr, day == 1);
    });
  }
}

TEST(WandsJourney, AHouseVideoWatchedToItsEndPaysAWandAndTheBankRefills) {
  SetDay(0);
  ScriptedNative native;
  ReturningPlayer player;
  // The free wand goes first; until it is taken, the same button hands it out instead of playing a
  // clip.
  TakeFreeWand();
  TapNode("item_ad");
  UntilWindow("Panel_PlayVideoView");
  RunSeconds(4.5);
  TakeShot("wands_video");
  EXPECT_EQ(TextOf("countDowntxt"), "reward In 5s");
  // Back must not close a clip that is still playing.
  Back();
  EXPECT_FALSE(FindNode("Panel_PlayVideoView/closeBtn"));

  ASSERT_TRUE(RunUntil([] { return FindNode("Panel_PlayVideoView/closeBtn") != nullptr; }, 7));
  TakeShot("wands_video_end");
  RunFrames(2);
  EXPECT_NE(DueAfterFrame(), 0.0) << "the end card lets the loop rest";
  // Reaching the end pays nothing yet: the eighth wand comes after the close button and the claim.
  EXPECT_EQ(Wands(), 7);
  // The clip leads to a page of our own server, and to nowhere else.
  std::vector<std::string> opened;
  desktop::DesktopPhone::current()->services().opener.onOpen.Add(
      [&](const std::string& target) { opened.push_back(target); });
  TapNode("Panel_PlayVideoView/uicontent");
  EXPECT_THAT(opened, testing::ElementsAre(testing::MatchesRegex(
                          R"(http://127\.0\.0\.1:[0-9]+/topic/pro\?from=HueloomPro[0-9.]+)")));
  TapNode("Panel_PlayVideoView/closeBtn");
  ClaimReward();
  EXPECT_EQ(ShownWands(), 8);
  EXPECT_EQ(TextOf("txt_adCount"), "9 Times");
  EXPECT_FALSE(FindNode("obj_grayBg")) << "the clip can be watched again";
  EXPECT_EQ(native.Analytics("ad_show_rate").size(), 5u) << "with the click on the clip";

  SkipMinutes(12);
  TakeShot("wands_bank");
  // A used clip returns after 30 minutes. After 12 of them, plus the seconds spent in the test,
  // slightly under 18 remain, hence "17:5". The 18 skipped next complete the wait.
  EXPECT_TRUE(TextOf("txt_time").starts_with("17:5")) << TextOf("txt_time");
  SkipMinutes(18);
  RunSeconds(0.3);
  EXPECT_EQ(TextOf("txt_adCount"), "10 Times");
  EXPECT_FALSE(FindNode("txt_time"));
}

TEST(WandsJourney, ACorruptClipLetsThePlayerOutUnpaidAndIsFetchedAgain) {
  // From the first byte, or only after it has begun to play.
  for (const double soundShare : {0.0, 0.4}) {
    InFreshProcess([&] {
      ReturningPlayer player;
      ASSERT_TRUE(DataHelper::HasReadyInnerVideo());
      const std::string path = PathDefine::GetInnerVideoPath("balloon_morning", false);
      Bytes clip = ReadFile(path).value();
      const auto at = [&](double share) {
        return clip.begin() + static_cast<std::ptrdiff_t>(clip.size() * share);
      };
      // Overwrites up to nine tenths and keeps the length: in a clip of 1000 bytes, a share of 0.4
      // spoils bytes 400 to 899, so the start can still play.
      std::fill(at(soundShare), at(0.9), 0xFF);
      WriteFileSafely(path, clip);

      // With a free wand due, the button would not start a clip. Both branches leave the window
      // open with 7 wands, which the check below relies on.
      if (DataHelper::HaveFreeWand()) {
        TakeFreeWand();
      } else {
        OpenFreeWands();
      }
      TapNode("item_ad");
      EXPECT_TRUE(RunUntil([] { return !IsWindowShown("Panel_PlayVideoView"); }));
      EXPECT_EQ(Wands(), 7);
      // A failed clip is not charged to the bank either.
      EXPECT_EQ(DataHelper::GetAdToWandCount(), 10);
      RunSeconds(1.1);
      EXPECT_TRUE(FindNode("obj_grayBg"));
      TakeShot("wands_no_video");
      player.errors.Take();
    });
  }
}

TEST(WandsJourney, AnIdlePlayerWithFewWandsIsOfferedOneThatFliesToTheButton) {
  ScriptedNative native;
  ReturningPlayer player;
  native.SetRewardedVideoReady(true);
  TapNode(RectTransform::Of(ShownPictureCells().at(1)->sceneObject()));
  UntilPlayable();
  PlacePiece();
  // This wait outlasts the 22 seconds within which the offer appears further down, so the balance
  // is what holds it back.
  EXPECT_FALSE(RunUntil(IsOfferShown, 25)) << "six wands are enough";

  // Down to 4 wands. The piece placed next starts the idle time anew.
  DataHelper::AddPropCount(PropType::Wand, -2, PropChangedReason::Editor, false, false);
  PlacePiece();
  EXPECT_FALSE(RunUntil(IsOfferShown, 18));
  // 18 seconds without an offer, then at most 4 more: it is due between 18 and 22 seconds after
  // the last piece.
  ASSERT_TRUE(RunUntil(IsOfferShown, 4));
  RunSeconds(2);
  TakeShot("wands_offer");
  RunSeconds(5);
  // Left alone for about 7 seconds, the offer goes away by itself and returns after a similar idle
  // time.
  EXPECT_FALSE(IsOfferShown());

  EXPECT_FALSE(RunUntil(IsOfferShown, 18));
  ASSERT_TRUE(RunUntil(IsOfferShown, 3));
  RunSeconds(1);
  TapNode("prt");
  RunSeconds(0.8);
  TakeShot("wands_offer_flight");
  EXPECT_FALSE(IsOfferShown());
  EXPECT_TRUE(RunUntil([] { return !IsWindowShown("RewardWindow"); }, 2));
  // 4 wands and the one from the offer.
  EXPECT_EQ(ShownWands(), 5);
}

}  // namespace
}  // namespace hueloom::test
