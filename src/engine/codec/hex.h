#pragma once

#include <optional>

#include "engine/core/bytes.h"

namespace hueloom {

// Two lower-case digits a byte.
std::string HexEncode(ByteView bytes);
// Takes either case. Nothing for an odd length or a character that is no digit.
std::optional<Bytes> HexDecode(std::string_view text);

}  // namespace hueloom
