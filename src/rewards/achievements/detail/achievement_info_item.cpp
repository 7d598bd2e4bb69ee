/*
 * Builds the tile of one level and fills it from the player's data. Build attaches the component
 * and binds its fields, OnWake connects the tap, and SetData stores the level that a tap reports.
 * Tiles are pooled, so one tile can show different levels in turn.
 */
#include "rewards/achievements/detail/achievement_info_item.h"

#include "app/data/data_helper.h"
#include "app/events/ui_bridge.h"
#include "framework/util/game_util.h"
#include "framework/util/thornel_tools.h"
#include "rewards/achievements/achievement_table.h"

namespace hueloom {

void AchievementInfoItem::Build(SceneObject* root) {
  using namespace kit;
  auto& tile = *root->AddComponent<AchievementInfoItem>();
  Node card = Box(theme::kCard, theme::kCardRadius)
                  .Shadow()
                  .Add({
                      Column({
                                 AchievementBadge::Build(204).As("badge", tile.badge),
                                 Value({}, 30, theme::kMuted).As("txt_extra", tile.txt_extra),
                             })
                          .Gap(14),
                  });
  card.Clickable().As("btn_main", tile.btn_main);
  Root(root).Add({Stack({card}).Size(kSize).As("rect_scaleRoot", tile.rect_scaleRoot)});
}

void AchievementInfoItem::OnWake() {
  btn_main->onClick.Add(this, [this] {
    // Before the first SetData there is no level to report, and the tap is dropped.
    if (data) UIBridge::onAchievementInfoItemClick.Raise({data->t, data->k, data->w});
  });
}

void AchievementInfoItem::SetData(AchievementCategroy bigCategory, int smallCategory, int level) {
  data = {bigCategory, smallCategory, level};
  // The panel's grid cells grow by the same ratio above 1: at 1.5, both the tile and its cell
  // measure 450.
  rect_scaleRoot->SetLocalScale(Vec3(GameUtil::GetCanvasRatio().x));
  const AchievementConfig* const row = DataHelper::GetAchievementConfig(bigCategory, smallCategory, level);
  if (!row) return;
  // Levels are claimed in order, so a count is enough: with 3 claimed, levels 1 to 3 are earned
  // and 4 is not.
  const bool isEarned = DataHelper::GetAchievementHaveGotIndex(bigCategory, smallCategory) >= level;
  badge->Show(bigCategory, smallCategory, AchievementCountText(row->needCount), isEarned);
  const std::string date = DataHelper::GetAchievementRecordDate(bigCategory, smallCategory, level);
  txt_extra->SetText(isEarned ? ThornelTools::ParseStrToDateTimeStr(date) : "");
  txt_extra->sceneObject()->SetActive(isEarned);
}

}  // namespace hueloom
