#pragma once

#include <memory>

#include "framework/window/base_window.h"

namespace hueloom {

class Button;
class IPJigsawRuntimeData;

// A strip of tools that shows while a puzzle is being played: place every piece, play the puzzle back, and
// switch the board's shadows.
class Panel_Test : public BaseWindow {
 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void HideTools() { toolsInGameView->SetActive(false); }
  void Finish();
  void Playback();
  void SwitchShadows();

  Ref<SceneObject> toolsInGameView;
  Ref<Button> finishTestBtn;
  Ref<Button> playbackBtn;
  Ref<Button> btn_AO;
  std::weak_ptr<IPJigsawRuntimeData> m_progress;
};

}  // namespace hueloom
