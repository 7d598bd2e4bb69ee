#pragma once

#include <string>

namespace hueloom {

// The system's clipboard, as UTF-8 text. Without a window it is the process's own. Main thread only.
struct Clipboard {
  static std::string text();
  static void SetText(const std::string& text);
};

}  // namespace hueloom
