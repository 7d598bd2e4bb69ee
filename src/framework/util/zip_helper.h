#pragma once

#include "engine/codec/compression.h"

namespace hueloom {

// Gzip and one-entry zip over byte arrays. Unpacking answers nothing on failure, with the reason in `error`.
// Any thread.
struct ZipHelper {
  static Bytes GZipCompress(ByteView bytes, int level) { return Gzip(bytes, level); }
  static std::optional<Bytes> GZipDecompress(ByteView bytes, std::string* error = nullptr) {
    return Gunzip(bytes, error);
  }

  static Bytes ZipCompress(ByteView bytes, const std::string& entryName, int level) {
    return Zip(bytes, entryName, level);
  }
  static std::optional<Bytes> ZipDecompress(ByteView bytes, std::string* error = nullptr) {
    return UnzipFirst(bytes, error);
  }
};

}  // namespace hueloom
