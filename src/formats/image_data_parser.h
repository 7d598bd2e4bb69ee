#pragma once

#include <memory>

#include "formats/image_data.h"

namespace hueloom {

// The picture-data file: a flags byte, a key byte if scrambled, then the blocks of metadata, line image,
// icon and, optionally, original colours and region areas. The readers take untrusted bytes; they log a
// failure and answer nothing. Any thread.
struct ImageDataParser {
  static constexpr std::uint8_t kFlag_Compress = 1;
  static constexpr std::uint8_t kFlag_Encode = 2;
  static constexpr bool kCompressJsonData = true;

  static std::shared_ptr<ImageData> ToImageData(ByteView bytes);
  // Neither writes the region areas.
  static Bytes ToImageDataBytes(const ImageData& data);
  static Bytes ToImageDataBytesAndEncode(const ImageData& data, std::uint8_t encodeKey);

  static Bytes RoomAreaDataToBytes(const RoomAreaData& areas);
  static std::optional<RoomAreaData> RoomAreaDataFromBytes(ByteView bytes);
};

}  // namespace hueloom
