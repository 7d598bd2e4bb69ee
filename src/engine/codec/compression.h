#pragma once

// Gzip streams and one-entry zip archives, in memory. Unpacking takes untrusted bytes: damaged input, or
// content beyond `maxSize`, gives nothing and the reason in `error`. Any thread.

#include <optional>

#include "engine/core/bytes.h"

namespace hueloom {

inline constexpr int kDefaultCompressionLevel = 6;
inline constexpr size_t kMaxInflatedSize = 64 << 20;

// `level` is clamped to 0..9. The output depends on nothing but the arguments.
Bytes Gzip(ByteView bytes, int level = kDefaultCompressionLevel);
std::optional<Bytes> Gunzip(ByteView bytes, std::string* error = nullptr, size_t maxSize = kMaxInflatedSize);

// An archive with one entry, dated now.
Bytes Zip(ByteView bytes, const std::string& entryName, int level = kDefaultCompressionLevel);
// The content of the first entry that has a name.
std::optional<Bytes> UnzipFirst(ByteView archive, std::string* error = nullptr,
                                size_t maxSize = kMaxInflatedSize);

}  // namespace hueloom
