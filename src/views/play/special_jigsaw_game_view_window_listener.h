#pragma once

#include "framework/window/window_interfaces.h"
#include "views/level/jigsaw_ui_bridge.h"

namespace hueloom {

// Tells the banner control whether a puzzle is being played with nothing over it.
class SpecialJigsawGameViewWindowListener : public WindowListener {
 private:
  void OnWindowInit() override;
  void OnWindowBeforeShow(const UIWindowContextData&) override;
  void OnWindowBeforeHide(const UIWindowContextData&) override;

  void OnLoadingViewExit(const SpecialJigsawGameLoadingViewExitArgs& args);
  void SetReady(bool ready);
  void SetCovered(const BaseWindow* other, bool shown);
  void Notify() const;

  bool IsGameViewShown = false;
  bool IsReady = false;      // From the end of loading to the last piece.
  bool m_isCovered = false;  // By the free-wands window, the only one that counts.
};

}  // namespace hueloom
