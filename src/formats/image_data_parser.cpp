/*
 * Turns picture data into a short header and a run of blocks, and back. Write and ToImageData
 * mirror each other: a block is known only by its position, so a change to one needs the same
 * change to the other. Region areas have their own pair of functions. Failures inside travel as
 * std::runtime_error, and the public readers turn them into a log line and an empty result.
 */
#include "formats/image_data_parser.h"

#include <stdexcept>

#include "engine/codec/compression.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "formats/scrambled_blocks.h"

namespace hueloom {
namespace {

constexpr int kGzipLevel = 3;

template <class Record>
Bytes Pack(const Record& record, bool compress) {
  const std::string json = ToJsonText(record);
  return compress ? Gzip(AsBytes(json), kGzipLevel) : ToBytes(json);
}

// The caller must know whether the block is compressed, as nothing here detects it. Both steps
// report into one string, since the parse runs only after a successful unpacking.
template <class Record>
Record Unpack(ByteView block, bool compressed) {
  std::string error;
  const std::optional<Bytes> json = compressed ? Gunzip(block, &error) : Bytes(block.begin(), block.end());
  std::optional<Record> record = json ? ParseJsonAs<Record>(AsText(*json), &error) : std::nullopt;
  if (!record) throw std::runtime_error(error);
  return std::move(*record);
}

Bytes Write(const ImageData& data, std::optional<std::uint8_t> key) {
  // The header stays plain because the reader needs it before it can unscramble anything. With
  // compression and a key, the file begins with 3 (1 | 2) and the key.
  Bytes file{ImageDataParser::kCompressJsonData ? ImageDataParser::kFlag_Compress : std::uint8_t{0}};
  if (key) {
    file[0] |= ImageDataParser::kFlag_Encode;
    file.push_back(*key);
  }
  const Bytes metaData = Pack(data.metaData, ImageDataParser::kCompressJsonData);
  // Missing colours become a block of length 0, which keeps the position filled and reads back as
  // nothing; colours that are present but empty also read back as nothing.
  const ByteView colors = data.imageOriginalColorBytes ? ByteView(*data.imageOriginalColorBytes) : ByteView();
  for (const ByteView block :
       {ByteView(metaData), ByteView(data.imageBytes), ByteView(data.imageIconBytes), colors}) {
    AppendBlock(file, block, key.value_or(0));
  }
  return file;
}

}  // namespace

std::shared_ptr<ImageData> ImageDataParser::ToImageData(ByteView bytes) {
  try {
    BlockReader reader(bytes);
    const std::uint8_t flags = reader.ReadByte();
    // The key byte exists only under this flag; reading it without the flag would swallow the
    // first byte of the metadata's length.
    if (flags & kFlag_Encode) reader.SetKey(reader.ReadByte());

    auto data = std::make_shared<ImageData>();
    data->metaData = Unpack<ImageMetaData>(reader.ReadBlock(), flags & kFlag_Compress);
    data->imageBytes = reader.ReadBlock();
    data->imageIconBytes = reader.ReadBlock();
    data->imageOriginalColorBytes = reader.ReadOptionalBlock();
    // Write stops before this block, so its own files are at their end here and give nothing.
    data->roomAreaDataBytes = reader.ReadOptionalBlock();
    return data;
  } catch (const std::runtime_error& error) {
    Log::Error("ImageDataParser : ToImageData(): failed! msg = {0}", error.what());
    return nullptr;
  }
}

Bytes ImageDataParser::ToImageDataBytes(const ImageData& data) {
  return Write(data, std::nullopt);
}

Bytes ImageDataParser::ToImageDataBytesAndEncode(const ImageData& data, std::uint8_t encodeKey) {
  // A key of 0 still sets the flag and adds the key byte, as Write tests the optional and not its
  // value.
  return Write(data, encodeKey);
}

Bytes ImageDataParser::RoomAreaDataToBytes(const RoomAreaData& areas) {
  // Gzipped whatever kCompressJsonData says; RoomAreaDataFromBytes relies on that, as no flag is
  // stored with the bytes.
  return Pack(areas, true);
}

std::optional<RoomAreaData> ImageDataParser::RoomAreaDataFromBytes(ByteView bytes) {
  if (bytes.empty()) return std::nullopt;
  try {
    return Unpack<RoomAreaData>(bytes, true);
  } catch (const std::runtime_error& error) {
    Log::Error("ImageDataParser : RoomAreaDataFromBytes(): failed! msg = {0}", error.what());
    return std::nullopt;
  }
}

}  // namespace hueloom
