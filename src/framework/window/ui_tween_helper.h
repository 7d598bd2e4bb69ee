#pragma once

#include "engine/core/bind.h"

namespace hueloom {

class Graphic;
class RectTransform;
class Transform;

// The enter and exit animations that windows share. The mask and the callback may be absent.
struct UITweenHelper {
  // Grows in while fading, in 0.25 s of real time; the panel fades only if it has a canvas group.
  static void PopupOpen(Transform* bg, Graphic* bgMask, float bgMaskAlpha, Action onComplete);
  static void PopupOpen(Transform* bg, Action onComplete) {
    PopupOpen(bg, nullptr, 0.6f, std::move(onComplete));
  }
  static void PopupClose(Transform* bg, Graphic* bgMask, Action onComplete);
  static void PopupClose(Transform* bg, Action onComplete) { PopupClose(bg, nullptr, std::move(onComplete)); }

  // Springs in and collapses, in 0.5 s of real time. Closing leaves the panel inactive; its scale and the
  // mask's opacity are put back for the next opening.
  static void PopupOpen2(Transform* bg, Graphic* bgMask, Action onComplete);
  static void PopupOpen2(Transform* bg, Action onComplete) { PopupOpen2(bg, nullptr, std::move(onComplete)); }
  static void PopupClose2(Transform* bg, Graphic* bgMask, Action onComplete);
  static void PopupClose2(Transform* bg, Action onComplete) {
    PopupClose2(bg, nullptr, std::move(onComplete));
  }

  // Slides in from, and out to, the right edge in 0.3 s of game time.
  static void ScreenRightToCenter(Transform* transform, Graphic* bgMask, Action onFinish);
  static void ScreenCenterToRight(Transform* transform, Graphic* bgMask, Action onFinish);

  // Slides a sheet that rests on the bottom edge up from, and down to, below it in 0.2 s of game time.
  static void SheetOpen(RectTransform* sheet, Graphic* bgMask, Action onFinish);
  static void SheetClose(RectTransform* sheet, Graphic* bgMask, Action onFinish);
};

}  // namespace hueloom
