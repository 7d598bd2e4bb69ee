/*
 * Builds a trophy button with a counter badge and keeps the counter current. While the button is
 * visible, data events refresh it; while it is hidden they are ignored, and the host's call to
 * OnBeforeShow catches up.
 */
#include "rewards/achievements/list/gallery_achievement_btn.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/kit/kit.h"
#include "framework/util/thornel_tools.h"
#include "rewards/achievements/achievement_badge.h"

namespace hueloom {

kit::Node GalleryAchievementBtn::Build() {
  using namespace kit;
  Node root = IconButton("icon_trophy");
  auto& button = *root.object()->AddComponent<GalleryAchievementBtn>();
  return root.Add({
      Badge({})
          .At(Anchor::UpperRight, -16, -12)
          .As("obj_redPoint", button.obj_redPoint)
          .As("txt_red", button.txt_red),
  });
}

void GalleryAchievementBtn::OnInit(Action btn_Act) {
  // A second call must stop here, or the event handlers below would be added again.
  if (haveInit) return;
  BaseButtonItem::OnInit(std::move(btn_Act));
  if (btn_main) btn_main->HoldWhilePressed(AchievementBadgePages());
  const auto refreshIfShown = [this] {
    if (sceneObject()->activeInHierarchy()) Refresh();
  };
  GameResponse::Data::onAchievementDataChanged.Add(this, refreshIfShown);
  GameResponse::Data::onPlayerDataSyncFinish.Add(this, refreshIfShown);
}

void GalleryAchievementBtn::Refresh() {
  const int waiting = DataHelper::CheckAllAchievementHaveRewardToGet();
  haveRewardToGet = waiting > 0;
  // With nothing waiting the dot is hidden, so the zero written to its text is not seen.
  obj_redPoint->SetActive(haveRewardToGet);
  txt_red->SetText(ThornelTools::GetItemDisplayStr(BrushplayCurrency::Achievement, waiting));
}

}  // namespace hueloom
