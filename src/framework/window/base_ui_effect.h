#pragma once

#include "framework/window/ui_tools.h"

namespace hueloom {

// Base of an effect that is placed inside a window: Init moves it where the UI camera sees it.
class BaseUIEffect : public Component {
 public:
  virtual void Init() { UITools::SetLayer(transform(), "UI"); }
};

}  // namespace hueloom
