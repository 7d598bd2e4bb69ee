#pragma once

#include "engine/codec/utf8.h"
#include "engine/core/bytes.h"

namespace hueloom {

// Writes no byte-order mark, and replaces invalid sequences instead of failing.
struct Utf8Encoding {
  Bytes GetBytes(std::string_view text) const { return ToBytes(RepairUtf8(text)); }
  std::string GetString(ByteView bytes) const { return RepairUtf8(AsText(bytes)); }
};

// The one text encoding of the game's files and messages.
struct EncodingUtil {
  static Utf8Encoding UTF8() { return {}; }
};

}  // namespace hueloom
