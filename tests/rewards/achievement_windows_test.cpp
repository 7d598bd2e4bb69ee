/*
 * Drives the achievement toast, list and details panel as a player would: a test plants progress,
 * opens a window, lets frames or seconds pass and reads node texts back by path. The list reuses
 * its cells while it scrolls, so a row has no lasting path, and RowOf finds it anew from the
 * achievement's id for each lookup. Claims made in the list feed back into the wand count, the
 * button's badge and the toast.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "app/events/game_response.h"
#include "engine/codec/image.h"
#include "engine/core/frames.h"
#include "engine/scene/world.h"
#include "framework/window/ui_manager.h"
#include "rewards/achievements/detail/panel_achievement_info.h"
#include "rewards/achievements/list/achievement_cells.h"
#include "support/achievement_test.h"
#include "widgets/list/scroll_view.h"
#include "widgets/text/localization_agent.h"

namespace hueloom::test {
namespace {

using enum AchievementCategroy;

const std::string kToast = "AchievementToast";
const std::string kDetails = "Panel_AchievementInfo";

// Needs the achievement panel to be open, as neither the node nor the component is checked.
ScrollView& List() {
  return *FindNode("Panel_Achievement/sv")->GetComponent<ScrollView>();
}

// The path of the achievement's row, if it is in view.
std::string RowOf(int id) {
  for (const AchievementCategoryItem* cell : List().GetComponentsInChildren<AchievementCategoryItem>()) {
    // A cell out of use may still hold an old row's data, so it must not count as a match.
    if (cell->isUsing() && cell->itemData == AchievementTable::GetAchievementTypeById(id))
      return cell->sceneObject()->name();
  }
  return "(out of view)";
}

// Brings each achievement's row into view in turn.
void ForEachRow(const std::function<void(int id)>& visit) {
  for (int index = 0; index < List().DataCount(); ++index) {
    List().MoveToItem(index);
    // Gives the list time to bind its cells to the new position before the visitor looks a row up.
    RunFrames(2);
    // The pointer form of any_cast gives null for an entry of another type, so such entries are
    // skipped and nothing throws.
    const auto* const item = std::any_cast<AchievementItemData>(&List().GetDataByIndex(index)->GetData());
    if (item) visit(AchievementTable::GetIdByAchievementType(item->bigCategory, item->smallCategory));
  }
}

TEST(AchievementToast, ShowsTheHighestLevelOfAFrameAndLosesNoLaterOne) {
  ReturningPlayer player;
  // No frame runs between these three calls, so they compete for one toast; the text checked below
  // shows which of them wins.
  Achievements().ModifyAchievement(Common, 5, 5);
  Achievements().ModifyAchievement(Common, 3, 5);
  Achievements().ModifyAchievement(Common, 6, 30);
  RunSeconds(0.7);
  TakeShot("achievement_toast_gathering");
  RunSeconds(1.2);
  TakeShot("achievement_toast_revealed");
  EXPECT_EQ(TextOf(kToast + "/txt_describe"), "Complete 5 puzzles");

  Achievements().ModifyAchievement(Challenge, 2, 15000);
  RunSeconds(3);
  EXPECT_EQ(TextOf(kToast + "/txt_number"), "15K");
  ASSERT_FALSE(IsWindowShown(kToast)) << "it should be fading out";
  // Empties the requests made so far, so that the 0.0 read next comes from the level reached
  // during the fade.
  Frames::TakeDue();
  Achievements().ModifyAchievement(Common, 11, 5);
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "a level waits for its toast";
  UntilWindow(kToast, 2);
  EXPECT_EQ(TextOf(kToast + "/txt_describe"), "Complete 5 puzzles of Birds category");
  RunSeconds(3);
  EXPECT_FALSE(FindNode(kToast));
  EXPECT_NE(DueAfterFrame(), 0.0) << "with nothing to show, the loop may rest";
}

TEST(AchievementList, OpensAtWhatWaitsAndClaimsALevelATap) {
  ReturningPlayer player;
  SetProgress(302, 12000);
  SetProgress(203, 5, 1);
  SetProgress(401, 45, 1);
  OpenAchievements();
  TakeShot("achievement_list");
  // The badge counts levels, not rows: both belong to 302. At the end it reads 1, because those
  // two are claimed and the wand achievement gained on the way now waits.
  EXPECT_EQ(TextOf("AchBtn/txt_red"), "2");
  EXPECT_EQ(TextOf(RowOf(302) + "/txt_rewardCount"), "2");
  EXPECT_EQ(TextOf(RowOf(401) + "/txt_progress"), "45/60");
  EXPECT_EQ(TextOf(RowOf(401) + "/txt_num"), "30");
  EXPECT_EQ(TextOf(RowOf(402) + "/txt_num_gray"), "1");

  TapNode(RowOf(302) + "/btn_main");
  ClaimReward();
  EXPECT_EQ(TextOf(RowOf(302) + "/txt_rewardCount"), "1");
  TapNode(RowOf(302) + "/btn_main");
  // With the day's three, that makes five wands gained.
  RunSeconds(1);
  // The toast holds back while the reward window is open and comes only after the claim.
  EXPECT_FALSE(IsWindowShown(kToast));
  ClaimReward();
  UntilWindow(kToast);
  EXPECT_EQ(TextOf(kToast + "/txt_title"), "Wand Hunter");
  EXPECT_EQ(TextOf(RowOf(302) + "/txt_progress"), "12K/15K");
  EXPECT_EQ(ShownWands(), 6 + 2);

  Back();
  RunSeconds(1);
  EXPECT_FALSE(IsWindowShown("Panel_Achievement"));
  EXPECT_EQ(TextOf("AchBtn/txt_red"), "1");
}

TEST(AchievementList, RecycledRowsShowTheirOwnBadgeAndEveryTextIsTranslated) {
  ReturningPlayer player({.language = "ChineseSimplified"});
  for (const int id : {101, 103, 104, 110, 204}) SetProgress(id, 7, 1);
  OpenAchievements();
  std::set<const Sprite*> badges;
  ForEachRow([&](int id) {
    SCOPED_TRACE(id);
    const RectTransform* const badge =
        FindNode(RowOf(id) + (Claimed(id) ? "/obj_main_normal" : "/obj_main_gray"));
    ASSERT_TRUE(badge);
    badges.insert(badge->GetComponentInChildren<Image>()->sprite());
    for (const char* part : {"/txt_achTitle", "/txt_achDescribe"}) {
      const std::string text = TextOf(RowOf(id) + part);
      // In UTF-8 a first byte above 127 is not ASCII, so a text left in English fails. The cast
      // matters where char is signed, since such a byte would then be negative.
      EXPECT_TRUE(!text.empty() && static_cast<unsigned char>(text[0]) > 127) << text;
    }
  });
  // Sprites are compared by address: a reused cell that kept its former row's badge would add
  // nothing to the set and leave it short.
  EXPECT_EQ(badges.size(), 26u);
}

TEST(AchievementList, BarsEndInOneColumnWhateverTheirCounts) {
  ReturningPlayer player;
  SetProgress(101, 1);
  // The widest count that any row can show.
  SetProgress(302, 4444);
  OpenAchievements();
  std::vector<float> ends;
  ForEachRow([&](int id) {
    const RectTransform* const bar = FindNode(RowOf(id) + "/img_progress");
    ASSERT_TRUE(bar) << id;
    ends.push_back(WindowRect(bar).xMax());
  });
  const auto [first, last] = std::ranges::minmax(ends);
  EXPECT_LT(last - first, 0.5f) << "a longer count shortens its bar";
}

TEST(AchievementDetails, ShowClaimedLevelsAndShareTheHighestAsACard) {
  SetDay(15);
  ScriptedNative native;
  ReturningPlayer player;
  // Ten puzzles with three levels claimed: the fourth level is reached, yet the panel still heads
  // with the third's 5 and answers a tap on the fourth as not earned.
  SetProgress(103, 10, 3);
  Panel_AchievementInfo::ShowView(103);
  UntilWindow(kDetails);
  TakeShot("achievement_details");
  EXPECT_EQ(TextOf(kDetails + "/txt_num"), "5");
  EXPECT_EQ(TextOf("level_3/txt_extra"), "2030.04.01");
  EXPECT_EQ(TextOf("level_4/txt_num_gray"), "10") << "reached, but not claimed";
  TapNode("level_3/btn_main");
  EXPECT_EQ(TextOf("Panel_CommonTipView/tip"), "You have earned this achievement.");
  TapNode("level_4/btn_main");
  EXPECT_EQ(TextOf("Panel_CommonTipView/tip"), "Complete more puzzles to earn this achievement.");

  Bitmap card;
  native.On("shareImage", [&card](const NativeArgs& args) {
    card = *DecodeImage(*ReadFile(std::get<std::string>(args.at(0))));
    return NativeValue();
  });
  TapNode("btn_share");
  // The width stays 0 until the native call has delivered a file that decodes, so it serves as the
  // signal.
  ASSERT_TRUE(RunUntil([&card] { return card.width > 0; }, 2));
  EXPECT_EQ(std::pair(card.width, card.height), std::pair(512, 640));
}

TEST(AchievementDetails, OfASingleLevelHaveNoTilesAndCloseOnASync) {
  ReturningPlayer player;
  OpenAchievements();
  TapNode(RowOf(102) + "/btn_main");
  UntilWindow(kDetails);
  EXPECT_TRUE(FindNode("level_10") && FindNode("obj_bg_notBegin"));
  GameResponse::Data::onPlayerDataSyncFinish.Raise({});
  RunSeconds(0.5);
  EXPECT_FALSE(IsWindowShown(kDetails));

  Panel_AchievementInfo::ShowView(201);
  UntilWindow(kDetails);
  TakeShot("achievement_details_single");
  EXPECT_EQ(TextOf(kDetails + "/txt_extra"), "3/5");
  EXPECT_FALSE(FindNode("level_1") || FindNode("btn_share"));
  Back();
  RunSeconds(0.5);
  // Back closes the details alone and leaves the list beneath them on top.
  EXPECT_EQ(ShownWindows().back(), "Panel_Achievement");
}

}  // namespace
}  // namespace hueloom::test
