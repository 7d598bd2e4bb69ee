#pragma once

#include <functional>

#include "engine/kit/kit.h"
#include "framework/window/base_ui_component.h"

// The three steps of the first-puzzle guide. Each shows itself, reports to the analytics and hides itself
// again.
namespace hueloom {

class GuideBlockItem;
class SpecialDragListItem;
class Step1FingerAniComp;

// Dims and blocks everything but one piece, until that is dragged into its slot.
class GuideStep1Comp : public BaseUIComponent {
 public:
  static kit::Node Layout();

  // Reports false at once without a cell.
  void ShowGuide(SpecialDragListItem* item, std::function<void(bool)> onfinish);

 private:
  void OnAfterHide() override;
  void LateUpdate() override;
  void PointAtCell();
  std::pair<Vec3, Vec2> CellAndSlot() const;

  Ref<Step1FingerAniComp> fingerAniComp;
  Ref<GuideBlockItem> blockItem;
  Ref<SpecialDragListItem> orgin_guide_item;
  std::pair<Vec3, Vec2> m_pointedAt;
};

// A short hint on moving the board. Play goes on beneath it.
class GuideStep2Comp : public BaseUIComponent {
 public:
  static kit::Node Layout();

  void ShowGuide(Action onfinish);
  void HideGuide() { Hide(false); }

 private:
  Routine Run(Action onfinish);
};

// A hint on zooming, which stays for a while and then until the next touch.
class GuideStep3Comp : public BaseUIComponent {
 public:
  static kit::Node Layout();

  void ShowGuide(Action onfinish);
  void HideGuide() { Hide(false); }

 private:
  Routine Run(Action guideFinish);
};

}  // namespace hueloom
