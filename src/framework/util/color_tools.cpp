/*
 * Converts colours to 32-bit numbers and hexadecimal text and back. Encoding packs the channels
 * into one number and prints it; parsing reads the digits into such a number and unpacks it, so
 * both directions share the layout with red in the top byte.
 */
#include "framework/util/color_tools.h"

#include <fmt/format.h>

namespace hueloom {
namespace {

uint32_t ReadHex(std::string_view digits) {
  uint32_t value = 0;
  // Each digit pushes the earlier ones up by 4 bits. The callers pass at most 8 digits, which just
  // fill the 32 bits.
  for (const char digit : digits) value = value << 4 | ColorTools::HexToDecimal(digit);
  return value;
}

}  // namespace

uint32_t ColorTools::ColorToInt(Color color) {
  const Color32 bytes = Color32::From(color);
  return uint32_t{bytes.r} << 24 | bytes.g << 16 | bytes.b << 8 | bytes.a;
}

Color ColorTools::IntToColor(uint32_t value) {
  // The shift leaves RRGGBB, and the low byte becomes an alpha of 0 to 1: 0x80 gives 128 / 255,
  // about 0.502.
  return Color::Hex(value >> 8, (value & 0xFF) / 255.0f);
}

std::string ColorTools::EncodeColor32(Color color) {
  return DecimalToHex32(ColorToInt(color));
}

std::string ColorTools::EncodeColor24(Color color) {
  return DecimalToHex24(ColorToInt(color) >> 8);
}

std::string ColorTools::DecimalToHex32(uint32_t value) {
  return fmt::format("{:08X}", value);
}

std::string ColorTools::DecimalToHex24(uint32_t value) {
  return fmt::format("{:06X}", value & 0xFFFFFF);
}

std::optional<Color> ColorTools::ParseColor32(std::string_view text) {
  if (text.size() < 8) return std::nullopt;
  return IntToColor(ReadHex(text.substr(0, 8)));
}

std::optional<Color> ColorTools::ParseColor24(std::string_view text) {
  if (text.size() < 6) return std::nullopt;
  return Color::Hex(ReadHex(text.substr(0, 6)));
}

int ColorTools::HexToDecimal(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  // A bad character therefore does not make parsing fail: "G0" reads as 0xF0.
  return 15;
}

}  // namespace hueloom
