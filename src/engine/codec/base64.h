#pragma once

#include <optional>

#include "engine/core/bytes.h"

namespace hueloom {

// Standard alphabet, padded, on one line.
std::string Base64Encode(ByteView bytes);
// Skips white space. Nothing for a foreign character or wrong padding.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace hueloom
