#pragma once

#include "views/guide/guide_steps.h"

namespace hueloom {

// The overlay that takes a new player through the three steps of the first-puzzle guide.
class UserGuideComp : public BaseUIComponent {
 public:
  static kit::Node Layout();

  // `item` is the strip's cell of the guide piece. `onfinish` gets true as soon as that piece is placed,
  // while the later steps still show, or false at once when there is no cell.
  void StartToShowGuide(SpecialDragListItem* item, std::function<void(bool)> onfinish);
  // False during the first step.
  bool CanHideGameView() const;

 private:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnStep1Finish(bool success);

  Ref<GuideStep1Comp> guideStep1;
  Ref<GuideStep2Comp> guideStep2;
  Ref<GuideStep3Comp> guideStep3;
  std::function<void(bool)> onGuideFinish;
};

}  // namespace hueloom
