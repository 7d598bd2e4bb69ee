/*
 * Checks the reader and writer of puzzle files, and the helper that turns mesh data into
 * comma-separated text and back. Two small builders make the files: a header of two bytes, then
 * blocks that each follow their length, scrambled with the key in the header. A puzzle has a
 * gzipped JSON description and an image; a picture file has one block. The tests read good files,
 * cut them short at every size and give them broken content.
 */
#include <gtest/gtest.h>

#include "engine/codec/compression.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "formats/jigsaw_config_helper.h"
#include "formats/jigsaw_data_parser.h"

namespace hueloom {
namespace {

// Made by hand, so that the reader is not merely checked against the writer.
Bytes FileOf(uint8_t key, const std::vector<Bytes>& blocks) {
  // The key itself is stored plain, as the reader needs it before anything else.
  Bytes file{0x77, key};
  for (const Bytes& block : blocks) {
    // The length goes out lowest byte first and is scrambled like the data: 5 bytes under key 0x31
    // give 0x34, 0x31, 0x31, 0x31.
    for (int shift = 0; shift < 32; shift += 8) file.push_back((block.size() >> shift & 0xFF) ^ key);
    for (const uint8_t byte : block) file.push_back(byte ^ key);
  }
  return file;
}

Bytes PuzzleOf(std::string_view json, uint8_t key = 0x31) {
  return FileOf(key, {Gzip(AsBytes(json)), ToBytes("image")});
}

TEST(JigsawDataParser, ReadsAHandMadeFileWithAnyKeyAndIgnoresItsTail) {
  // All 256 keys are tried, among them 0, which changes nothing.
  for (int key = 0; key < 256; ++key) {
    Bytes file =
        PuzzleOf(R"({"imageWidth":64,"chunkDatas":[{"chunkId":7,"number_pos":{"y":2}}],"glowData":{}})", key);
    file.insert(file.end(), {1, 2, 3});
    const auto data = JigsawDataParser::ToJigsawData(file);
    ASSERT_TRUE(data && data->metaData) << key;
    EXPECT_EQ(data->bgImageBytes, ToBytes("image"));
    EXPECT_EQ(data->metaData->imageWidth, 64);
    // Only y is in the JSON, so x and z must come out as 0. Likewise the empty glowData gets its
    // default exposure, while an object that is not named at all stays unset.
    EXPECT_EQ(data->metaData->chunkDatas->at(0).number_pos.ToVec3(), Vec3(0, 2, 0));
    EXPECT_EQ(data->metaData->glowData->exposure, 1);
    EXPECT_FALSE(data->metaData->finishRenderCameraData);
  }
}

TEST(JigsawDataParser, WritesWhatItReads) {
  JigsawData data{JigsawMetaData{.sideThickness = 0.1f, .sideTopColor = "C4A88C"}, ToBytes("image")};
  data.metaData->chunkDatas = {{ChunkData{.chunkId = 3, .outlineVertexInfo = ChunkOutlineVertexData{1, 4}}}};
  const auto read = JigsawDataParser::ToJigsawData(JigsawDataParser::ToJigsawDataBytes(data));
  ASSERT_TRUE(read);
  EXPECT_EQ(ToJsonText(read->metaData), ToJsonText(data.metaData));
  EXPECT_EQ(read->bgImageBytes, data.bgImageBytes);
  // Header 0 and key 1, then the length 1 scrambled to 0, 1, 1, 1, and 0x10 ^ 1 = 0x11.
  EXPECT_EQ(JigsawDataParser::ToJigsawImageDataBytes({{0x10}}, 1), (Bytes{0, 1, 0, 1, 1, 1, 0x11}));
}

TEST(JigsawDataParser, RefusesAFileCutOffAnywhere) {
  const Bytes puzzle = PuzzleOf("{}");
  const Bytes picture = FileOf(9, {ToBytes("picture")});
  // Taken before the loops so that the check after them counts only the errors of the cut files.
  const int errors = Log::errorCount();
  // The cuts fall in the header, in the lengths and in the data of both blocks; only the full size
  // is left out.
  for (size_t size = 0; size < puzzle.size(); ++size) {
    EXPECT_FALSE(JigsawDataParser::ToJigsawData(ByteView(puzzle).first(size))) << size;
  }
  for (size_t size = 0; size < picture.size(); ++size) {
    EXPECT_FALSE(JigsawDataParser::ToJigsawImageData(ByteView(picture).first(size))) << size;
  }
  // Each is logged, but for the two of no bytes.
  EXPECT_EQ(Log::errorCount() - errors, static_cast<int>(puzzle.size() + picture.size() - 2));
  EXPECT_EQ(JigsawDataParser::ToJigsawImageData(picture)->imageBytes, ToBytes("picture"));
}

TEST(JigsawDataParser, RefusesHostileContent) {
  // The first two use key 0, so their lengths stand as written: 0x7FFFFFFF and, as a signed
  // number, -1, each with one byte after it. The last is valid JSON followed by 40 MiB of spaces,
  // which gzip packs very small: it is the unpacked size that has to be limited.
  const std::pair<const char*, Bytes> cases[] = {
      {"huge length", {0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1}},
      {"negative length", {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1}},
      {"no gzip", FileOf(5, {ToBytes("{}"), {}})},
      {"no JSON", PuzzleOf("{")},
      {"wrong shape", PuzzleOf(R"({"chunkDatas":5})")},
      {"bomb", PuzzleOf("{}" + std::string(40 << 20, ' '))},
  };
  for (const auto& [name, file] : cases) EXPECT_FALSE(JigsawDataParser::ToJigsawData(file)) << name;
}

TEST(JigsawDataParser, AnEmptyDescriptionIsAPuzzleWithoutMetaData) {
  const auto data = JigsawDataParser::ToJigsawData(PuzzleOf(""));
  ASSERT_TRUE(data);
  // An accepted file may still lack its description, so a caller has to check the result and its
  // metaData separately.
  EXPECT_FALSE(data->metaData);
}

TEST(JigsawConfigHelper, ReadsAndWritesMeshStrings) {
  // Three numbers make a vertex. Spaces around a number, a plus sign and an exponent are all
  // accepted: 3e2 is 300.
  EXPECT_EQ(JigsawConfigHelper::StrToVertices(" 1, -2.5 ,3e2,0,0,+1"),
            (std::vector<Vec3>{{1, -2.5, 300}, {0, 0, 1}}));
  EXPECT_EQ(JigsawConfigHelper::StrToColors("1,2,3,255"), (std::vector<Color32>{{1, 2, 3, 255}}));
  // 0.1f is written in its short form, not as 0.100000001.
  EXPECT_EQ(JigsawConfigHelper::UVsToStr({{0.1f, 1}, {0, 0.25f}}), "0.1,1,0,0.25");
  EXPECT_EQ(JigsawConfigHelper::ColorsToStr({{1, 2, 3, 255}}), "1,2,3,255");
}

TEST(JigsawConfigHelper, ThrowsOnABrokenMeshString) {
  // The count must be a multiple of three with no gap or trailing comma, and each number finite
  // and within the range of a float, which ends near 3.4e38.
  for (const char* text : {"", "1,2,3,", "1,2,3,4", "1,,3", "1,2,x", "1,2,nan", "1,2,1e99"}) {
    EXPECT_THROW(JigsawConfigHelper::StrToVertices(text), std::invalid_argument) << text;
  }
  // Indices must be whole numbers, and a colour channel ends at 255.
  EXPECT_THROW(JigsawConfigHelper::StrToTriangles("0,1,2.5"), std::invalid_argument);
  EXPECT_THROW(JigsawConfigHelper::StrToColors("0,0,0,256"), std::invalid_argument);
}

}  // namespace
}  // namespace hueloom
