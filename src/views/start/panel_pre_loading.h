#pragma once

#include "framework/window/base_window.h"

namespace hueloom {

class UISkeletonPlayer;

// Covers the screen with the launch screen's picture while the data loads, then gives way to the main view.
class Panel_PreLoading : public BaseWindow {
 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnBeforeShow(const UIWindowContextData&) override;
  void OnDestroyWindow() override;
  void OnDataInitFinish();

  Ref<RectTransform> launchPanelSlot;
  Ref<UISkeletonPlayer> player;
};

}  // namespace hueloom
