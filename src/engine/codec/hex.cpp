/*
 * Converts bytes to hex digits and back, the high half of each byte first.
 */
#include "engine/codec/hex.h"

#include <charconv>

namespace hueloom {

std::string HexEncode(ByteView bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

std::optional<Bytes> HexDecode(std::string_view text) {
  if (text.size() % 2 != 0) {
    return std::nullopt;
  }
  Bytes bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // Both characters must be consumed: "1g" stops after one and "0x" after its zero, so both are
    // refused. Two digits reach at most 255, which fits the byte.
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
      return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace hueloom
