#pragma once

#include <string>

namespace hueloom {

struct UITextTools {
  enum class TextStyle { None, b, i, u, s, sub, sup };

  // Only bold and italic have a tag.
  static std::string AddStyleSymbol(const std::string& text, TextStyle style) {
    if (style == TextStyle::b) return "<b>" + text + "</b>";
    if (style == TextStyle::i) return "<i>" + text + "</i>";
    return text;
  }
};

}  // namespace hueloom
