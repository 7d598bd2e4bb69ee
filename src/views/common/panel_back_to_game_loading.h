#pragma once

#include "framework/window/base_window.h"

namespace hueloom {

// Covers the screen for a moment, to hide a change behind it.
class Panel_BackToGameLoading : public BaseWindow {
 public:
  // Runs the action after `closeViewInterval` seconds of game time, unless the cover is hidden first.
  static void ShowView(Action actionOnClose, float closeViewInterval);

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnShow(const UIWindowContextData& showData) override;
  Routine WaitAndClose(float seconds, Action actionOnClose);
};

}  // namespace hueloom
