/*
 * Holds what the achievement windows have in common: the slide in and out, the close button and
 * the reports about a level. Reports go through the table row of the level, which supplies the
 * title key and the count that are sent.
 */
#include "rewards/achievements/achievement_page.h"

#include <algorithm>

#include "app/data/data_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/window/ui_tween_helper.h"
#include "rewards/achievements/achievement_table.h"

namespace hueloom {

int NextAchievementLevel(AchievementCategroy bigCategory, int smallCategory) {
  // With 2 of 5 levels claimed this gives 3; with all 5 claimed the minimum keeps it at 5.
  return std::min(DataHelper::GetAchievementHaveGotIndex(bigCategory, smallCategory) + 1,
                  DataHelper::GetTotalLevelByAchievement(bigCategory, smallCategory));
}

void AchievementPage::Report(PageAction action, AchievementCategroy bigCategory, int smallCategory,
                             int level) {
  if (const AchievementConfig* row = DataHelper::GetAchievementConfig(bigCategory, smallCategory, level)) {
    StatisticsHelper_New::Send_Page_Achievements(action, row->titleKey, row->needCount);
  }
}

void AchievementPage::ReportNextLevel(PageAction action, AchievementCategroy bigCategory, int smallCategory) {
  Report(action, bigCategory, smallCategory, NextAchievementLevel(bigCategory, smallCategory));
}

void AchievementPage::OnInit() {
  btn_close->onClick.Add(this, WhenUnlocked([this] { Hide(); }));
}

void AchievementPage::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  // The window waits for onComplete, so it is handed to the tween, which has to call it at the
  // end.
  UITweenHelper::ScreenRightToCenter(contentPanel, m_BgMaskObj, std::move(onComplete));
}

void AchievementPage::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::ScreenCenterToRight(contentPanel, m_BgMaskObj, std::move(onComplete));
}

}  // namespace hueloom
