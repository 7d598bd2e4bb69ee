#pragma once

#include "engine/kit/kit.h"
#include "framework/window/base_ui_component.h"

namespace hueloom {

class LocalizationAgent;
struct SettingValueChangedArgs;

// Teaches the show-numbers switch: asks for one tap to hide the numbers and one to bring them back. The
// switch itself is lifted above the dimming and works as ever; the guide only listens to its changes.
class HideNumberGuideComp : public BaseUIComponent {
 public:
  static kit::Node Layout();

  // For a player who has never touched the switch, and has finished as many puzzles as the server asks.
  bool CanShowShowNumberGuideUI() const;
  // The heights are those of the bars to dim. `onfinish` runs when the overlay hides.
  void ShowGuide(float topHeight, float bottomHeight, RectTransform* button, Action onfinish);
  bool CanHideGameView() const { return !isShown(); }
  // The tip stays as it is.
  void StopAni() { seq.Kill(); }

 private:
  enum class ShowNumberGuideStatus { none, step1, step2 };

  void OnInit() override;
  void OnAfterHide() override;
  void OnSettingValueChanged(const SettingValueChangedArgs& args);
  void TryToFinishGuideStep();
  void ShowGuideStepUI();
  void PlayTipOut(Action then);

  Ref<RectTransform> topBg;
  Ref<RectTransform> bottomBg;
  Ref<RectTransform> settingRoot;
  Ref<CanvasGroup> canvasGroup_tip;
  Ref<LocalizationAgent> tip;
  Ref<RectTransform> fingerRect;

  Ref<Transform> orgin_parent;
  Ref<RectTransform> settingItem;
  ShowNumberGuideStatus status = ShowNumberGuideStatus::none;
  Action guideFinish;
  Tween seq;
  bool m_ShowNumberGuide_HasFinish = false;
};

}  // namespace hueloom
