#pragma once

#include <string>

#include "engine/kit/kit.h"
#include "engine/tween/tween.h"
#include "framework/window/base_window.h"

namespace hueloom {

// The toast: a line or two that slide up, stay for a moment and slide away. A text may be a localisation key.
class Panel_CommonTipView : public BaseWindow {
 public:
  // Replaces a toast that is on screen. A time of 0 or less means two seconds.
  static void ShowView(const std::string& tipStr, float showTime);
  // Drops the text if it is empty or a toast is on screen.
  static void CheckToShowView(const std::string& tipStr);
  // True, after telling the player, when there is no network.
  static bool CheckToShowNoNetWorkTip();
  static void HideView();

  void ShowTip(const std::string& tipStr, float showTime);

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  // A touch brings its own frame, and the toast's tweens theirs.
  void OnUpdate() override;
  void OnAndroidBackDown() override;
  void OnBeforeHide(const UIWindowContextData&) override;
  void PlayShowAnimation(float showTime);
  void DismissEarly();

  Ref<RectTransform> content;
  Ref<CanvasGroup> canvasGroup;
  Ref<Text> tip;
  Tween showViewTween;
  bool CanHideNow = false;
};

}  // namespace hueloom
