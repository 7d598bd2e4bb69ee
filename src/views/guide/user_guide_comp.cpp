/*
 * Runs the guide as a chain: each step gets a callback that starts the next one, and the last
 * callback hides the overlay. The guide mask on the board and the ad banner's new-user condition
 * belong to the first step only. All three steps are hidden before every show.
 */
#include "views/guide/user_guide_comp.h"

#include "jigsaw/board/pjigsaw_controller.h"
#include "rewards/ads/ad_banner_ui_ctrl.h"
#include "views/guide/new_user_guide_manager.h"
#include "views/strip/special_drag_list_item.h"

namespace hueloom {

void UserGuideComp::OnInit() {
  guideStep1->Init();
  guideStep2->Init();
  guideStep3->Init();
  Hide(false);
}

void UserGuideComp::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  guideStep1->Hide(false);
  guideStep2->Hide(false);
  guideStep3->Hide(false);
}

void UserGuideComp::StartToShowGuide(SpecialDragListItem* item, std::function<void(bool)> onfinish) {
  if (!item) return onfinish(false);
  onGuideFinish = std::move(onfinish);
  Show(false);
  AdBannerUICtrl::Instance()->SetNewUserGuideCondition(true);
  PJigsawController::Instance()->SetGuideMask(item->GetId());
  guideStep1->ShowGuide(item, Bind(this, &UserGuideComp::OnStep1Finish));
}

bool UserGuideComp::CanHideGameView() const {
  return !isShown() || NewUserGuideManager::Instance()->GetHasFinishedNewUserGuide();
}

void UserGuideComp::OnStep1Finish(bool success) {
  // The member is emptied before the call, so the callback runs once and may itself hide this
  // overlay, which is why isShown is tested further down.
  std::exchange(onGuideFinish, nullptr)(success);
  if (!success) return Hide(false);
  AdBannerUICtrl::Instance()->SetNewUserGuideCondition(false);
  PJigsawController::Instance()->RemoveAllGuideMask();
  if (!isShown()) return;  // That was the puzzle's last piece.
  guideStep2->ShowGuide(Bind(this, [this] { guideStep3->ShowGuide(Bind(this, [this] { Hide(false); })); }));
}

}  // namespace hueloom
