/*
 * Runs the three steps of the guide, each of which reports that it is shown, waits for its own
 * condition, reports that it is finished, hides and only then calls back. Step 1 waits for a piece
 * to be placed through its GuideBlockItem and keeps hand and copy aligned with the cell; steps 2
 * and 3 wait in coroutines.
 */
#include "views/guide/guide_steps.h"

#include "app/events/ui_bridge.h"
#include "engine/input/input.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "telemetry/statistics_helper_new.h"
#include "views/guide/guide_block_item.h"
#include "views/guide/step1_finger_ani_comp.h"

namespace hueloom {
namespace {

using GuideAction = StatisticsHelper_New::Action_Newuser_Guide;

void Report(GuideAction action, int step) {
  StatisticsHelper_New::Send_Newuser_Guide(action, step);
}

}  // namespace

void GuideStep1Comp::ShowGuide(SpecialDragListItem* item, std::function<void(bool)> onfinish) {
  if (!item) return onfinish(false);
  // A change in the bottom panel's height can move the cell, so the step points again. OnAfterHide
  // removes the listener.
  UIBridge::onGameViewBottmPanelHeightChanged.Add(this, &GuideStep1Comp::PointAtCell);
  orgin_guide_item = item;
  Show(false);
  Report(GuideAction::show, 1);
  PointAtCell();
  blockItem->onfinish = Bind(this, [this, onfinish = std::move(onfinish)] {
    Report(GuideAction::finish, 1);
    Hide(false);
    onfinish(true);
  });
}

// Both move when a desktop window is resized. The hand loops for as long as the guide shows, so frames come.
void GuideStep1Comp::LateUpdate() {
  // Compared first, because PointAtCell starts the hand's animation over and would otherwise never
  // let it get past its first frame.
  if (orgin_guide_item && CellAndSlot() != m_pointedAt) PointAtCell();
}

std::pair<Vec3, Vec2> GuideStep1Comp::CellAndSlot() const {
  return {orgin_guide_item->transform()->position(),
          PJigsawController::Instance()->GetChunkCentexrScreenPos(orgin_guide_item->GetId())};
}

void GuideStep1Comp::PointAtCell() {
  m_pointedAt = CellAndSlot();
  fingerAniComp->PlayAni(orgin_guide_item);
  blockItem->CopyFromListItem(orgin_guide_item);
}

void GuideStep1Comp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  UIBridge::onGameViewBottmPanelHeightChanged.Remove(this);
  // This also stops the check in LateUpdate.
  orgin_guide_item = nullptr;
  blockItem->ResetData();
}

void GuideStep2Comp::ShowGuide(Action onfinish) {
  Report(GuideAction::show, 2);
  Show(false);
  StartRoutine(Run(std::move(onfinish)));
}

// The callback is taken by value, since the coroutine outlives the call that started it.
Routine GuideStep2Comp::Run(Action onfinish) {
  co_await Seconds(1.5);
  Report(GuideAction::finish, 2);
  HideGuide();
  onfinish();
}

void GuideStep3Comp::ShowGuide(Action onfinish) {
  Report(GuideAction::show, 3);
  Show(false);
  StartRoutine(Run(std::move(onfinish)));
}

Routine GuideStep3Comp::Run(Action guideFinish) {
  co_await Seconds(3);
  // The finish is reported after the 3 seconds, not at the touch. A finger already down at that
  // moment ends the hint at once.
  Report(GuideAction::finish, 3);
  // A touch brings its own frame.
  while (Input::touchCount() == 0) co_await IdleFrame{};
  HideGuide();
  guideFinish();
}

}  // namespace hueloom
