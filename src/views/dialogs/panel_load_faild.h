#pragma once

#include "framework/window/popup_window.h"

namespace hueloom {

class Button;

// Tells a player who asked for a video that the device is offline.
class Panel_loadFaild : public PopupWindow {
 public:
  Panel_loadFaild() : PopupWindow(UIWindowType::Popup2) {}

 private:
  void BuildLayout(RectTransform* root) override;
  void OnClickButton(SceneObject*) override { Hide(); }
  void OnClickBgMask() override { Hide(); }

  Ref<Button> OkBtn;
};

}  // namespace hueloom
