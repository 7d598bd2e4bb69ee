/*
 * Packs a puzzle's description and images into scrambled files and unpacks them. Both readers
 * start in OpenBlocks and both writers end in WriteBlocks, so these two must agree on the leading
 * bytes. A standard exception from any reading step ends in the public reader's log line and an
 * empty result.
 */
#include "formats/jigsaw_data_parser.h"

#include <stdexcept>

#include "engine/codec/compression.h"
#include "engine/codec/json.h"
#include "engine/codec/utf8.h"
#include "engine/core/log.h"
#include "formats/scrambled_blocks.h"

namespace hueloom {
namespace {

constexpr int kCompressionLevel = 5;
// Ten times the description of a thousand pieces.
constexpr size_t kMaxDescriptionSize = 32 << 20;

// Both files begin with a reserved byte and the key.
BlockReader OpenBlocks(ByteView file) {
  BlockReader blocks(file);
  // The reserved byte is dropped whatever its value. It and the key are read while the reader's
  // key is still 0, so both come out plain.
  blocks.ReadByte();
  blocks.SetKey(blocks.ReadByte());
  return blocks;
}

Bytes WriteBlocks(std::initializer_list<ByteView> blocks, uint8_t key) {
  Bytes file{0, key};
  for (const ByteView block : blocks) AppendBlock(file, block, key);
  return file;
}

std::optional<JigsawMetaData> ReadDescription(ByteView block) {
  std::string error;
  // The limit, 32 MiB, keeps a small block from unpacking into an unbounded amount of memory.
  const std::optional<Bytes> text = Gunzip(block, &error, kMaxDescriptionSize);
  if (!text) throw std::runtime_error(error);
  // An empty description is not an error: the puzzle still gets its image, with metaData unset.
  if (text->empty()) return std::nullopt;
  const std::optional<Json> json = ParseJson(RepairUtf8(AsText(*text)), &error);
  if (!json) throw std::runtime_error(error);
  std::optional<JigsawMetaData> description;
  ReadJson(*json, description);
  return description;
}

}  // namespace

std::optional<JigsawData> JigsawDataParser::ToJigsawData(ByteView bytes) {
  if (bytes.empty()) return std::nullopt;
  try {
    BlockReader blocks = OpenBlocks(bytes);
    // The braces fix the order: a braced list is evaluated from left to right, so the description
    // is taken before the image. The arguments of an ordinary function call would have no such
    // order.
    return JigsawData{ReadDescription(blocks.ReadBlock()), blocks.ReadBlock()};
  } catch (const std::exception& error) {
    Log::Error("JigsawDataParser : _ToJigsawData(): failed! msg = {0}", error.what());
    return std::nullopt;
  }
}

std::optional<JigsawImageData> JigsawDataParser::ToJigsawImageData(ByteView bytes) {
  if (bytes.empty()) return std::nullopt;
  try {
    return JigsawImageData{OpenBlocks(bytes).ReadBlock()};
  } catch (const std::exception& error) {
    Log::Error("JigsawDataParser : _ToJigsawImageData(): failed! msg = {0}", error.what());
    return std::nullopt;
  }
}

Bytes JigsawDataParser::ToJigsawDataBytes(const JigsawData& data, uint8_t key) {
  const Bytes description = Gzip(AsBytes(ToJsonText(data.metaData)), kCompressionLevel);
  return WriteBlocks({description, data.bgImageBytes}, key);
}

Bytes JigsawDataParser::ToJigsawImageDataBytes(const JigsawImageData& data, uint8_t key) {
  return WriteBlocks({data.imageBytes}, key);
}

// Works in place. With the key 0xA7, 0x12 becomes 0xB5, and a second pass makes it 0x12 again.
void JigsawDataParser::Decode(std::span<uint8_t> bytes, uint8_t key) {
  for (uint8_t& byte : bytes) byte ^= key;
}

}  // namespace hueloom
