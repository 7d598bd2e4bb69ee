#pragma once

#include "engine/kit/kit.h"
#include "framework/window/base_ui_component.h"

namespace hueloom {

class SpecialDragListItem;
class UISkeletonPlayer;

// The hand that shows a drag, over and over, for as long as it is active.
class Step1FingerAniComp : public BaseUIComponent {
 public:
  static kit::Node Layout();

  // From the cell to where a finger holds its piece over the slot.
  void PlayAni(const SpecialDragListItem* item);
  // Between two points of the UI's world.
  void PlayAni(Vec3 startPos, Vec3 endPos);
  void StopAni() { seq.Kill(); }

 private:
  void OnDisable() override { StopAni(); }

  Ref<RectTransform> fingerTrans;
  Ref<UISkeletonPlayer> fingerSkeleton;
  Ref<RectTransform> arrowTran;
  Ref<Image> arrowIcon;
  Sequence seq;
};

}  // namespace hueloom
