#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace hueloom {

// Slides the play view's top bar and bottom panel. Each rests at height 0 and hides one height of its own
// away.
class GameViewPanels {
 public:
  Ref<RectTransform> rect_topPanel;
  Ref<RectTransform> rect_bottomPanel;

  void ShowTopPanel(bool ani, Action onfinish = {});
  void HideTopPanel(bool ani, Action onfinish = {});
  Tween GetTopPanelShowAni(float seconds) const;

  // A movement ends the one before it, whose callback never runs, and takes time only for what is left of the
  // way.
  void ShowBottomPanel(bool ani, Action onfinish = {});
  void HideBottomPanel(bool ani, Action onfinish = {});
  // Leaves the panel where it is.
  void StopBottomAni() { bottomAni.Kill(); }
  bool GetBottomIsHideOrInAnimation() const { return bottomAni.isActive() || HiddenShare() >= 1; }

  // Both panels leave together.
  void PlayExit(Action onfinish);

 private:
  float HiddenShare() const;
  void MoveBottomPanel(float y, float seconds, Action onfinish);

  Tween bottomAni;
};

}  // namespace hueloom
