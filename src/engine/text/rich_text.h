#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace hueloom {

// One character of a text with the markup around it applied.
struct StyledCharacter {
  char32_t codePoint = 0;
  std::size_t offset = 0;      // Byte position in the marked-up text.
  float size = 0;              // Font size; for a placeholder, the side of its square.
  std::optional<Color> color;  // Unset: the text's own colour.
  bool bold = false;
  bool italic = false;
  bool placeholder = false;  // Stands for a `<quad ... />`: an empty square to put a picture in.

  // A blank only moves the pen. Every other character gets exactly one glyph quad.
  bool isBlank() const {
    return codePoint <= U' ' || codePoint == 0x00A0 || codePoint == 0x3000 ||
           (codePoint >= 0x2000 && codePoint <= 0x200D);
  }
};

// "#rrggbb", "#rrggbbaa" or a name such as "red".
std::optional<Color> ParseHtmlColor(std::string_view text);

// Reads `<b>`, `<i>`, `<size=30>`, `<color=#rrggbb[aa]>`, `<color=name>` and
// `<quad name=x size=40 width=1 />` (a size may be a percentage of `fontSize`). Anything else
// between angle brackets is ordinary text, as is everything when `readTags` is off.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize, bool readTags);

}  // namespace hueloom
