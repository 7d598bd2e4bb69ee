#pragma once

#include <string>

#include "framework/window/base_window.h"

namespace hueloom {

// The toast.
// TODO(wire): the window itself.
class Panel_CommonTipView : public BaseWindow {
 public:
  static void ShowView(const std::string& tipStr, float showTime);
  static void CheckToShowView(const std::string& tipStr);
  static bool CheckToShowNoNetWorkTip();
};

}  // namespace hueloom
