/*
 * Fills the achievements list and answers taps on its rows. Each showing rebuilds the list,
 * scrolls to the first claimable row and subscribes to data changes, which rebuild it again
 * without scrolling. Hiding removes the subscriptions, so a hidden panel does no work. Taps arrive
 * through UIBridge rather than from the cells directly.
 */
#include "rewards/achievements/list/panel_achievement.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/events/ui_bridge.h"
#include "rewards/achievements/detail/panel_achievement_info.h"
#include "rewards/achievements/list/achievement_cells.h"
#include "widgets/list/scroll_view.h"

namespace hueloom {
namespace {

// How far the first heading reaches under the top bar.
constexpr int kTopOverlap = 20;

// The order here is the order of the groups on screen, and so also decides which claimable row
// counts as the first.
constexpr std::pair<AchievementCategroy, const char*> kGroups[] = {
    {AchievementCategroy::Common, "Whimsical Journey"},
    {AchievementCategroy::Extra, "Legacy Traces"},
    {AchievementCategroy::Challenge, "Fighting Spirit"},
    {AchievementCategroy::Fun, "Exploring Marvels"},
};

}  // namespace

void Panel_Achievement::OnInitEnd() {
  sv->Init();
  // The bar's height is measured here, so this has to run after the layout has sized topRect.
  sv->SetPaddingTop(static_cast<int>(topRect->size().y) - kTopOverlap);
  sv->SetPaddingBottom(theme::kMargin);
}

void Panel_Achievement::OnBeforeShow(const UIWindowContextData&) {
  Refresh(true);
  // Data may change while the player is reading or claiming, so these refreshes must not move the
  // list to another row.
  const auto refresh = [this] { Refresh(false); };
  UIBridge::onAchievementBtnClick.Add(this, &Panel_Achievement::OnAchievementBtnClick);
  GameResponse::Data::onAchievementDataChanged.Add(this, refresh);
  GameResponse::Data::onPlayerDataSyncFinish.Add(this, refresh);
  StatisticsHelper_New::Send_Page_Achievements(PageAction::list_page_show);
}

void Panel_Achievement::OnBeforeHide(const UIWindowContextData&) {
  UIBridge::onAchievementBtnClick.Remove(this);
  GameResponse::Data::onAchievementDataChanged.Remove(this);
  GameResponse::Data::onPlayerDataSyncFinish.Remove(this);
}

void Panel_Achievement::Refresh(bool autoMove) {
  std::optional<int> firstToClaim;
  sv->Clear();
  for (const auto& [group, titleKey] : kGroups) {
    sv->AddData(std::make_shared<AchievementUIData>(titleKey));
    for (const int number : DataHelper::GetCategoryList(group)) {
      if (!firstToClaim && DataHelper::GetAchievementHaveRewardToGet(group, number) > 0) {
        // Taken before the row is added, the count equals the row's index, headings included. If
        // the first group has two rows with nothing to claim, they and the two headings take 0 to
        // 3, and the second group's first row gets 4.
        firstToClaim = sv->DataCount();
      }
      sv->AddData(std::make_shared<AchievementUIData>(AchievementItemData{group, number}));
    }
  }
  sv->Refresh(true);
  if (autoMove && firstToClaim) sv->MoveToItem(*firstToClaim);
}

void Panel_Achievement::OnAchievementBtnClick(const AchievementBtnArgs& args) {
  if (IsLock()) return;
  const auto [big, small] = args;
  // Zero means that no level waits. Otherwise this is the lowest claimable level, read before the
  // claim so that the report names it.
  if (const int level = DataHelper::GetCanClaimAchievementLevel_Min(big, small)) {
    Report(PageAction::click_claim_reward, big, small, level);
    DataHelper::GetAchievementReward(big, small);
  } else {
    ReportNextLevel(PageAction::click_achievement, big, small);
    Panel_AchievementInfo::ShowView(DataHelper::GetIdByAchievementType(big, small));
  }
}

}  // namespace hueloom
