/*
 * Turns achievement categories into list rows and draws them. A row's data names the template that
 * shows it and the height it takes, and the cell receives the payload as a std::any when it is
 * refreshed. An item's payload is just its category and number, so Draw looks up levels, counts
 * and texts in DataHelper each time and a redraw shows the current state.
 */
#include "rewards/achievements/list/achievement_cells.h"

#include <algorithm>

#include "app/data/data_helper.h"
#include "app/events/ui_bridge.h"
#include "framework/util/game_util.h"
#include "framework/util/thornel_tools.h"
#include "rewards/achievements/achievement_page.h"
#include "rewards/achievements/achievement_table.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

// Rows are laid out for a canvas 1080 wide, and scaled to the real one.
float RowScale() {
  // The width ratio serves both axes, so rows keep their proportions. Row sizes and the scale of
  // the cells' content must both come from here, or rows would overlap or leave gaps.
  return GameUtil::GetCanvasRatio().x;
}

}  // namespace

// The key has to travel as a std::string, since the heading's any_cast matches that exact type and
// ignores others.
AchievementUIData::AchievementUIData(std::string titleKey)
    : ScrollViewItemData(AchievementCategoryTitle::kTemplate, std::move(titleKey),
                         AchievementCategoryTitle::kSize * RowScale()) {}

AchievementUIData::AchievementUIData(AchievementItemData item)
    : ScrollViewItemData(AchievementCategoryItem::kTemplate, item,
                         AchievementCategoryItem::kSize * RowScale()),
      itemData(item) {}

void AchievementCategoryTitle::OnRefreshData(int, const std::any& data) {
  scaleRoot->SetLocalScale(Vec3(RowScale()));
  if (const auto* key = std::any_cast<std::string>(&data)) {
    LocalizationMethodExtends::SetLocalizationText(txt_title, *key);
  }
}

// The handler reads itemData when the tap comes, so one subscription serves whatever row the cell
// was last given.
void AchievementCategoryItem::OnInit() {
  ScrollViewItem::OnInit();
  btn_main->onClick.Add(this, [this] {
    if (itemData) UIBridge::onAchievementBtnClick.Raise({itemData->bigCategory, itemData->smallCategory});
  });
}

// A payload of another type empties itemData, and taps on the cell then do nothing.
void AchievementCategoryItem::OnRefreshData(int, const std::any& data) {
  const auto* const item = std::any_cast<AchievementItemData>(&data);
  itemData = item ? std::optional(*item) : std::nullopt;
  if (item) Draw(item->bigCategory, item->smallCategory);
}

void AchievementCategoryItem::Draw(AchievementCategroy big, int small) {
  scaleRoot->SetLocalScale(Vec3(RowScale()));
  const AchievementConfig* const next =
      DataHelper::GetAchievementConfig(big, small, NextAchievementLevel(big, small));
  // Without a configuration the cell keeps the texts and badge it had.
  if (!next) return;
  txt_achTitle->SetText(LocalizeText(next->titleKey));
  txt_achDescribe->SetText(next->GetDescribe());

  const int waiting = DataHelper::GetAchievementHaveRewardToGet(big, small);
  for (SceneObject* const object : canClaimObjList) object->SetActive(waiting > 0);
  for (SceneObject* const object : onlyShowObjList) object->SetActive(waiting == 0);
  txt_rewardCount->SetText(ThornelTools::GetItemDisplayStr(BrushplayCurrency::Achievement, waiting));

  const int count = DataHelper::GetAchievementRecord(big, small);
  const bool isUnderWay = DataHelper::ThisAchievementIsNotAllFinished(big, small);
  // {0} is the goal and {1} the count: 30 of 50 reads "30/50". Once all levels are finished the
  // goal is printed twice, so a count of 70 still reads "50/50".
  txt_progress->SetText(FormatText(isUnderWay ? "{1}/{0}" : "{0}/{0}",
                                   {AchievementCountText(next->needCount), AchievementCountText(count)}));
  // The casts matter, as 30 / 50 in integers would leave the bar empty.
  img_progress->SetFillAmount(static_cast<float>(count) / static_cast<float>(next->needCount));
  img_progress->SetColor(isUnderWay ? theme::kPrimary : theme::kGreen);

  // The badge is that of the level on offer, else of the last one claimed; it is grey until the first claim.
  const int claimed = DataHelper::GetAchievementHaveGotIndex(big, small);
  // Levels count from 1, so with nothing claimed yet the badge falls back to level 1.
  const AchievementConfig* const shown =
      waiting > 0 ? next : DataHelper::GetAchievementConfig(big, small, std::max(claimed, 1));
  badge->Show(big, small, AchievementCountText(shown->needCount), claimed > 0);
}

}  // namespace hueloom
