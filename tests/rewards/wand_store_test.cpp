/*
 * Follows wands from the stored record to the number on display. A gain is stored at once but
 * shown only when it is announced or lands from the reward window, while a spend lowers both
 * together, so Wands() and ShownWands() may differ in between. The other tests move the clock to
 * check the daily gifts, the free wand and the bank of wands earned by ads.
 */
#include <climits>

#include "app/events/game_response.h"
#include "framework/window/ui_manager.h"
#include "rewards/reward_window/reward_window.h"
#include "support/wand_test.h"

namespace hueloom::test {
namespace {

bool Add(int count, PropChangedReason reason = PropChangedReason::Editor, bool withWindow = false) {
  return DataHelper::AddPropCount(PropType::Wand, count, reason, withWindow, false);
}

TEST(WandStore, RefusesWholeWhatItCannotApplyAndShowsASpendAtOnce) {
  ScriptedNative native;
  ReturningPlayer player;
  std::vector<std::pair<int, int>> changes;
  GameResponse::Data::onPropCountChanged.Add(
      [&](const PropCountChangedArgs& change) { changes.emplace_back(change.count_old, change.count_new); });
  native.ClearCalls();

  // With 6 wands held, -7 asks for more than there are and INT_MAX would overflow the sum. None of
  // the three leaves an entry in changes.
  for (const int refused : {0, -7, INT_MAX}) EXPECT_FALSE(Add(refused)) << refused;
  EXPECT_TRUE(Add(4));
  EXPECT_EQ(ShownWands(), 6);
  // Announces more than the 4 that are unseen; the display stops at the 10 held.
  DataHelper::AddPropCount_Show(PropType::Wand, 9);
  EXPECT_EQ(ShownWands(), 10);
  EXPECT_TRUE(Add(-10, PropChangedReason::Use));
  EXPECT_EQ(ShownWands(), 0);

  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{6, 10}, {10, 0}}));
  EXPECT_EQ(native.Analytics("act_tools").size(), 1u);
  EXPECT_EQ(DataHelper::GetPropInfo(PropType::Wand).dt, DateTime::UnixEpoch()) << "signed out";
  DataHelper::SetProp_ASD(PropType::Wand, {-5, DateTime(2030, 1, 1)});
  EXPECT_EQ(Wands(), 0);
}

TEST(WandStore, TheRemoteInitialCountReplacesOnlyAnUntouchedRecord) {
  const Options options =
      WithRemoteConfig(R"({"set_tool_wand_initial": "8", "set_tool_wand_reward_get": "4"})");
  ReturningPlayer player(options);
  // The remote 8 takes the place of the built-in 3, and the day's three come on top.
  EXPECT_EQ(ShownWands(), 8 + 3);
  EXPECT_EQ(DataHelper::GetAdToWandCount(), 4);
  GameResponse::Common::onRefreshNetGlobalConfig.Raise({});
  EXPECT_EQ(Wands(), 8 + 3);
}

TEST(WandStore, GivesNoGiftsByTheDevicesClockAlone) {
  ReturningPlayer player({.offline = true});
  EXPECT_EQ(ShownWands(), 3);
  EXPECT_FALSE(Store().GetFreeWand());
}

TEST(WandStore, TheFreeWandReturnsAtMidnightAndNotWhenTheClockGoesBack) {
  SetDay(0);
  ReturningPlayer player;
  SkipMinutes(11 * 60 + 55);
  EXPECT_TRUE(Store().GetFreeWand());
  EXPECT_FALSE(Store().GetFreeWand());
  // The two jumps of three days cancel out but for six minutes, and those carry the clock past
  // midnight.
  SkipMinutes(-3 * 24 * 60);
  EXPECT_FALSE(Store().HaveFreeWand());
  SkipMinutes(3 * 24 * 60 + 6);
  EXPECT_TRUE(Store().HaveFreeWand());
}

TEST(WandStore, TheBankRefillsByWholePeriodsFromWhenItStoppedBeingFull) {
  ReturningPlayer player;
  // Starts the refill clock, since the bank is no longer full. Emptying it 20 minutes later does
  // not restart that clock.
  EXPECT_TRUE(Store().WatchAdToGetWand());
  SkipMinutes(20);
  while (Store().WatchAdToGetWand()) {
  }
  EXPECT_EQ(Wands(), 6 + 10);

  // What is left of a begun period is lost with each refill.
  for (const auto& [minutes, left] : {std::pair{9, 0}, {2, 1}, {95, 4}, {26, 4}, {-600, 4}, {6000, 10}}) {
    // The steps fit a period of 30 minutes: 29 minutes after the first wand nothing is back, after
    // 31 one is. Then 95 minutes give three more and drop 5, so 26 give none. A clock set back
    // changes nothing, and a long wait stops at 10.
    SkipMinutes(minutes);
    Store().ModifyAdCout();
    EXPECT_EQ(DataHelper::GetAdToWandCount(), left) << "after " << minutes;
  }
}

TEST(RewardWindow, ShowsUnseenWandsBesideTheDailyOnesAndLandsEachOnce) {
  ReturningPlayer player;
  // Added without a window, so this wand stays unseen until the next window shows it too.
  Add(1);
  Add(3, PropChangedReason::DailyWandsReward, true);
  RunSeconds(0.3);
  Tap({324, 200});
  RunSeconds(1.5);
  TakeShot("reward_two_items");
  EXPECT_EQ(TextOf("item_daily"), "Wands x 3");
  EXPECT_EQ(TextOf("item_normal"), "Wands x 1");
  EXPECT_LT(WindowRect(FindNode("item_daily")).x, WindowRect(FindNode("item_normal")).x);

  TapNode("btn_claim");
  RunSeconds(0.75);
  TakeShot("reward_flight");
  Tap({324, 1100});
  EXPECT_EQ(ShownWands(), 6);
  ASSERT_TRUE(RunUntil([] { return ShownWands() != 6; }));
  // The daily three land first, 6 + 3, and the single wand follows to make 10.
  EXPECT_EQ(TextOf("txt_prop"), "9");
  RunSeconds(1);
  EXPECT_EQ(TextOf("NewGalleryWindow/txt_wand"), "10");
  EXPECT_EQ(ShownWindows(), std::vector<std::string>{"Panel_GameMainView"});
}

TEST(RewardWindow, ReleasesTheInputWhenItIsHiddenDuringItsEntry) {
  ReturningPlayer player;
  Add(1, PropChangedReason::ShopWatchVideo, true);
  RunSeconds(0.3);
  // The mask proves that the entry is still running when the window is hidden.
  EXPECT_TRUE(IsWindowShown("Panel_TopMaskWindow"));
  UIManager::Instance()->HideWindow<RewardWindow>();
  EXPECT_FALSE(IsWindowShown("Panel_TopMaskWindow"));
}

}  // namespace
}  // namespace hueloom::test
