#pragma once

// AES with PKCS7 padding. Keys are 16, 24 or 32 bytes and vectors 16; any other size gives nothing, as
// does a ciphertext that does not decipher to valid padding. Any thread.

#include <optional>

#include "engine/core/bytes.h"

namespace hueloom {

inline constexpr size_t kAesBlockSize = 16;

std::optional<Bytes> AesCbcEncrypt(ByteView plain, ByteView key, ByteView iv);
std::optional<Bytes> AesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv);
std::optional<Bytes> AesEcbEncrypt(ByteView plain, ByteView key);
std::optional<Bytes> AesEcbDecrypt(ByteView cipher, ByteView key);

// Unpredictable bytes for vectors and tokens; a test's random seed does not affect them.
Bytes SecureRandomBytes(size_t count);

}  // namespace hueloom
