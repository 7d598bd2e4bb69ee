#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace hueloom {

// The window's drawable area, in pixels from its bottom left corner. Main thread only.
struct Screen {
  static inline Event<> onResized;

  static Vec2i size();
  static int width() { return size().x; }
  static int height() { return size().y; }
  static float dpi();
  // The part that no notch or system bar covers.
  static Rect safeArea();

  // Called by the platform, and by tests.
  static void SetSize(Vec2i size);
  static void SetDpi(float dpi);
  static void SetSafeInsets(float top, float bottom);
};

}  // namespace hueloom
