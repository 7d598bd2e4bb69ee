#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace hueloom {

// Colours as RRGGBBAA numbers and upper-case hexadecimal texts. Any thread.
struct ColorTools {
  static uint32_t ColorToInt(Color color);
  static Color IntToColor(uint32_t value);

  static std::string EncodeColor32(Color color);
  static std::string EncodeColor24(Color color);
  static std::string DecimalToHex32(uint32_t value);
  static std::string DecimalToHex24(uint32_t value);

  // Read the first 8, or 6, characters. Nothing when the text is shorter.
  static std::optional<Color> ParseColor32(std::string_view text);
  static std::optional<Color> ParseColor24(std::string_view text);
  // 15 for a character that is no hexadecimal digit.
  static int HexToDecimal(char character);
};

}  // namespace hueloom
