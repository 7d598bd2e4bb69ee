#pragma once

#include <string>

namespace hueloom {

// Two-second toasts. The Format forms take localisation keys; `content` is a second, smaller line.
struct UIHelper {
  static void ShowTips(const std::string& str);
  static void ShowTips(const std::string& title, const std::string& content);
  static void ShowTipsFormat(const std::string& key);
  static void ShowTipsFormat(const std::string& titleKey, const std::string& contentKey);
};

}  // namespace hueloom
