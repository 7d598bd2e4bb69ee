#pragma once

#include "engine/kit/kit.h"

namespace hueloom {

// The launch screen: it brings in the game's name and the slogan, then loads the scene "Game". It outlives
// its scene, until the pre-loading window, which adopts `panel`, releases it.
class Panel_EnterGame : public Component {
 public:
  static constexpr const char* kSceneName = "Launch";

  // Null when there is no launch screen.
  static Panel_EnterGame* Instance() { return s_instance; }

  // Destroys the whole launch screen, but for a `panel` that was moved out of it.
  void Release();

  Ref<RectTransform> panel;
  Ref<CanvasGroup> bg_canvasGroup;
  Ref<RectTransform> movePanel;
  Ref<Text> tip;

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void PlayShowAni(Action onFinish);

  static inline Ref<Panel_EnterGame> s_instance;
};

}  // namespace hueloom
