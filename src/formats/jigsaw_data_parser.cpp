#include "formats/jigsaw_data_parser.h"

#include <stdexcept>

#include "engine/codec/compression.h"
#include "engine/codec/json.h"
#include "engine/codec/utf8.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

constexpr size_t kHeaderSize = 2;
constexpr size_t kLengthSize = 4;
constexpr int kCompressionLevel = 5;
// Ten times the description of a thousand pieces.
constexpr size_t kMaxDescriptionSize = 32 << 20;

class BlockReader {
 public:
  explicit BlockReader(ByteView file) : m_rest(file), m_key(Take(kHeaderSize)[1]) {}

  Bytes Next() {
    uint32_t length = 0;
    const ByteView prefix = Take(kLengthSize);
    for (size_t i = 0; i < kLengthSize; ++i) length |= static_cast<uint32_t>(prefix[i] ^ m_key) << 8 * i;
    const ByteView scrambled = Take(length);
    Bytes block(scrambled.begin(), scrambled.end());
    JigsawDataParser::Decode(block, m_key);
    return block;
  }

 private:
  ByteView Take(size_t count) {
    if (count > m_rest.size()) throw std::runtime_error("the file ends within a block");
    const ByteView taken = m_rest.first(count);
    m_rest = m_rest.subspan(count);
    return taken;
  }

  ByteView m_rest;
  uint8_t m_key;
};

Bytes WriteBlocks(std::initializer_list<ByteView> blocks, uint8_t key) {
  Bytes file{0, key};
  for (const ByteView block : blocks) {
    for (size_t i = 0; i < kLengthSize; ++i) file.push_back(static_cast<uint8_t>(block.size() >> 8 * i));
    file.insert(file.end(), block.begin(), block.end());
  }
  JigsawDataParser::Decode(std::span(file).subspan(kHeaderSize), key);
  return file;
}

std::optional<JigsawMetaData> ReadDescription(ByteView block) {
  std::string error;
  const std::optional<Bytes> text = Gunzip(block, &error, kMaxDescriptionSize);
  if (!text) throw std::runtime_error(error);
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
    BlockReader blocks(bytes);
    return JigsawData{ReadDescription(blocks.Next()), blocks.Next()};
  } catch (const std::exception& error) {
    Log::Error("JigsawDataParser : _ToJigsawData(): failed! msg = {0}", error.what());
    return std::nullopt;
  }
}

std::optional<JigsawImageData> JigsawDataParser::ToJigsawImageData(ByteView bytes) {
  if (bytes.empty()) return std::nullopt;
  try {
    return JigsawImageData{BlockReader(bytes).Next()};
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

void JigsawDataParser::Decode(std::span<uint8_t> bytes, uint8_t key) {
  for (uint8_t& byte : bytes) byte ^= key;
}

}  // namespace hueloom
