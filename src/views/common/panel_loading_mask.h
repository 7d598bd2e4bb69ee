#pragma once

#include <string>

#include "engine/kit/kit.h"
#include "framework/window/base_window.h"

namespace hueloom {

// The busy mask: blocks the screen while the game waits for something outside it.
class Panel_LoadingMask : public BaseWindow {
 public:
  // The close button appears after `closeBtnInterval` seconds of game time, and the mask closes itself after
  // `closeViewInterval`; 0 or less means never. `tipStr` is a localisation key, "Please wait!" when empty.
  static void ShowView(bool showLoading, bool showTxt, float closeBtnInterval, float closeViewInterval,
                       float bgAlpha, bool closewhenAppResume = false, const std::string& tipStr = {});
  static void HideView();

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData&) override;
  void OnAppPause(bool paused) override;
  void RestartTimer(RoutineHandle& timer, float seconds, Action action);

  Ref<Image> panel;
  Ref<SceneObject> card;
  Ref<SceneObject> rect_loading;
  Ref<Text> noticeTip;
  Ref<Button> btn_close;
  // They stop with the window's object when it hides.
  RoutineHandle m_closeButtonTimer;
  RoutineHandle m_autoCloseTimer;
  bool closewhenAppResume = false;
};

}  // namespace hueloom
