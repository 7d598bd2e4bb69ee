#pragma once

// A puzzle's two files. Each is a zero byte, a key byte, and blocks behind 32-bit little-endian lengths, with
// every byte after the key XORed with it. "<id>.j" holds the gzipped description and the board's background
// image,
// "<id>.jpic" the colour picture.

#include <optional>

#include "engine/core/bytes.h"
#include "formats/jigsaw_meta_data.h"

namespace hueloom {

struct JigsawData {
  // Nothing when the file's description is empty.
  std::optional<JigsawMetaData> metaData;
  // PNG or JPEG, like the colour picture.
  Bytes bgImageBytes;
};

struct JigsawImageData {
  Bytes imageBytes;
};

// Any thread.
struct JigsawDataParser {
  static constexpr uint8_t kDefaultKey = 0xA7;

  // The bytes are untrusted. A damaged file is logged and gives nothing; no bytes at all give nothing in
  // silence.
  static std::optional<JigsawData> ToJigsawData(ByteView bytes);
  static std::optional<JigsawImageData> ToJigsawImageData(ByteView bytes);

  static Bytes ToJigsawDataBytes(const JigsawData& data, uint8_t key = kDefaultKey);
  static Bytes ToJigsawImageDataBytes(const JigsawImageData& data, uint8_t key = kDefaultKey);

  // Scrambles as well: it is its own inverse.
  static void Decode(std::span<uint8_t> bytes, uint8_t key);
};

}  // namespace hueloom
