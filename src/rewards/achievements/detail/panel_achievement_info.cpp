/*
 * Runs the detail window of one achievement, from the id that opens it to the sharing of its card.
 * ShowView passes the id, OnBeforeShow splits it into group and number, and Draw and Share read
 * those two fields together with current data from DataHelper. BuildLayout must have bound the
 * fields and templates before that. Tiles are borrowed from a pool and go back before a redraw and
 * after the window hides.
 */
#include "rewards/achievements/detail/panel_achievement_info.h"

#include <algorithm>

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/events/ui_bridge.h"
#include "framework/util/game_util.h"
#include "framework/util/thornel_tools.h"
#include "framework/window/ui_helper.h"
#include "framework/window/ui_manager.h"
#include "rewards/achievements/achievement_table.h"
#include "rewards/achievements/detail/achievement_info_item.h"
#include "views/popups/ui_logic_controller.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {

void Panel_AchievementInfo::ShowView(int id) {
  UIManager::Instance()->ShowWindow<Panel_AchievementInfo>(UIWindowContextData("", id));
}

void Panel_AchievementInfo::OnInit() {
  AchievementPage::OnInit();
  btn_share->onClick.Add(this, WhenUnlocked([this] { Share(); }));
}

void Panel_AchievementInfo::OnBeforeShow(const UIWindowContextData& showData) {
  UIBridge::onAchievementInfoItemClick.Add(this, &Panel_AchievementInfo::OnItemClick);
  // Closes the window after a sync, so that it does not go on showing values drawn before it.
  GameResponse::Data::onPlayerDataSyncFinish.Add(this, [this] { Hide(); });
  const int* const id = showData.DataAs<int>();
  if (!id) return;
  const AchievementResult type = DataHelper::GetAchievementTypeById(*id);
  bigCategory = type.bigCategory;
  smallCategory = type.smallCategory;
  Adapt();
  Draw();
  ReportNextLevel(PageAction::detail_page_show, bigCategory, smallCategory);
}

void Panel_AchievementInfo::OnBeforeHide(const UIWindowContextData&) {
  UIBridge::onAchievementInfoItemClick.Remove(this);
  GameResponse::Data::onPlayerDataSyncFinish.Remove(this);
}

void Panel_AchievementInfo::Adapt() {
  // The layout grows with the canvas but does not shrink. At 1.5 the side padding is 67.5 cut to
  // 67, the gap between columns 67.5 and the gap between rows 80; at 1 all three are 45.
  const float ratio = std::max(GameUtil::GetCanvasRatio().x, 1.0f);
  RectOffset padding = girdLayout->padding();
  // Top and bottom keep what BuildLayout gave them.
  padding.left = padding.right = static_cast<int>(ratio * leftRightPading);
  girdLayout->SetPadding(padding);
  girdLayout->SetSpacing({ratio * space, ratio > 1 ? HSpace : space});
  girdLayout->SetCellSize(Vec2(ratio * AchievementInfoItem::kSize));
}

void Panel_AchievementInfo::Draw() {
  const int claimed = DataHelper::GetAchievementHaveGotIndex(bigCategory, smallCategory);
  const bool isEarned = claimed > 0;
  btn_share->sceneObject()->SetActive(isEarned);
  obj_rays->SetActive(isEarned);
  // Before the first claim this is level 1, shown as the goal; level 0 has no row.
  if (const auto* row = DataHelper::GetAchievementConfig(bigCategory, smallCategory, std::max(claimed, 1))) {
    const std::string target = std::to_string(row->needCount);
    const std::string count = std::to_string(DataHelper::GetAchievementRecord(bigCategory, smallCategory));
    const std::string date = DataHelper::GetAchievementRecordDate(bigCategory, smallCategory, claimed);
    badge->Show(bigCategory, smallCategory, target, isEarned);
    txt_title->SetText(LocalizeText(row->titleKey));
    txt_descibe->SetText(row->GetDescribe());
    // A counter of 4 towards 5 reads "4/5" until the first claim. After it, the line tells when
    // the highest claimed level was reached.
    txt_extra->SetText(isEarned ? ThornelTools::ParseStrToDateTimeStr(date)
                                : FormatText("{0}/{1}", {count, target}));
  }

  const int total = DataHelper::GetTotalLevelByAchievement(bigCategory, smallCategory);
  const bool hasTiles = total > 1;
  // A single level is fully covered by the summary, so it gets no tiles, and a count of 0 hides
  // the scroll area.
  DrawTiles(hasTiles ? total : 0);
  // Exactly one of the three backgrounds is active. With seven levels it is `obj_bg_notBegin`
  // until the first claim and `obj_bg_multi` from then on; with one level it is `obj_bg_single`.
  obj_bg_notBegin->SetActive(hasTiles && !isEarned);
  obj_bg_multi->SetActive(hasTiles && isEarned);
  obj_bg_single->SetActive(!hasTiles);
}

void Panel_AchievementInfo::DrawTiles(int count) {
  ReleaseTiles();
  for (int level = 1; level <= count; ++level) {
    SceneObject* const tile = ObjPool::Instance()->Get(itemTemplate);
    tile->SetName("level_" + std::to_string(level));
    tile->transform()->SetParent(rect_spawn, false);
    // A reused tile may still have an old place among its siblings. Moving each to the end in turn
    // keeps the levels in order.
    tile->transform()->SetAsLastSibling();
    tile->GetComponent<AchievementInfoItem>()->SetData(bigCategory, smallCategory, level);
    itemContent.emplace_back(tile);
  }
  remainRect->sceneObject()->SetActive(count > 0);
  // Stops first, as movement left from an earlier scroll could carry the content away from the top
  // again.
  remainRect->StopMovement();
  remainRect->content->SetAnchoredPosition(Vec2(0));
}

void Panel_AchievementInfo::ReleaseTiles() {
  for (SceneObject* const tile : itemContent) ObjPool::Instance()->Release(tile);
  // DrawTiles and OnAfterHide both come here; the emptied list keeps the second call from
  // releasing a tile twice.
  itemContent.clear();
}

void Panel_AchievementInfo::Share() {
  // Draw hides the share button until a level is claimed, so a tap on it finds a level of 1 or
  // more.
  const int level = DataHelper::GetAchievementHaveGotIndex(bigCategory, smallCategory);
  UILogicController::Instance()->ShareAchievement(bigCategory, smallCategory, level, obj_Share);
  Report(PageAction::click_share, bigCategory, smallCategory, level);
}

void Panel_AchievementInfo::OnItemClick(const AchievementInfoItemClickArgs& args) {
  const bool isEarned =
      DataHelper::GetAchievementHaveGotIndex(args.bigCategory, args.smallCategory) >= args.level;
  UIHelper::ShowTipsFormat(isEarned ? "You have earned this achievement."
                                    : "Complete more puzzles to earn this achievement.");
}

}  // namespace hueloom
