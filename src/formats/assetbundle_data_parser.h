#pragma once

#include <optional>

#include "engine/core/bytes.h"

namespace hueloom {

// The bundle wrapper (".aba"): a flags byte, a key byte, and the bundle as one block.
struct AssetbundleDataParser {
  static constexpr std::uint8_t kFlag_Encode = 1;
  static constexpr bool kEncodeData = true;

  // Takes untrusted bytes; logs a failure and answers nothing. Any thread.
  static std::optional<Bytes> DecodeBundleBytes(ByteView bytes);
  // With a random key. Main thread only.
  static Bytes EncodeBundleBytes(ByteView bundle);
};

}  // namespace hueloom
