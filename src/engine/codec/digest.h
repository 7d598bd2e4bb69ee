#pragma once

#include "engine/core/bytes.h"

namespace hueloom {

// The 16 bytes of the digest. MD5 tells contents apart; it is no defence against an attacker.
Bytes Md5(ByteView bytes);
// 32 lower-case digits.
std::string Md5Hex(ByteView bytes);

// 64 lower-case digits.
std::string Sha256Hex(ByteView bytes);

}  // namespace hueloom
