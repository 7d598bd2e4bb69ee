#pragma once

#include <boost/describe/enum.hpp>

namespace hueloom {

// The window layers. A layer's value is also its lowest sorting order.
enum class UIWindowType {
  Bottom = 2,
  Fixed = 10,
  Normal = 100,
  Normal2 = 200,
  Popup = 300,
  SpecialEffect = 400,
  Popup2 = 500,
  Top = 800,
  Top2 = 1000,
  Top3 = 2000,
  Debug = 5000,
};
BOOST_DESCRIBE_ENUM(UIWindowType, Bottom, Fixed, Normal, Normal2, Popup, SpecialEffect, Popup2, Top, Top2,
                    Top3, Debug)

// What lies behind a window's content: nothing, a clear sheet that only takes touches, or a dimming one.
enum class UIWindowBgMaskMode { None, Normal, Black };

struct UIWindowProperty {
  UIWindowType windowType = UIWindowType::Normal;
  UIWindowBgMaskMode bgMaskMode = UIWindowBgMaskMode::None;
  float bgMaskAlpha = 0.7f;
  bool dontDestroy = false;          // Survives DestroyAllWindow.
  bool allowBecomeTopWindow = true;  // May receive the back key.
  bool removeTemplateCacheOnDestroy = true;
  // Its content covers the whole screen from its first frame, and nothing beneath shows through: the windows
  // below it are put away while it shows (see WindowStack).
  bool opaque = false;
};

}  // namespace hueloom
