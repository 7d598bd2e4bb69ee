/*
 * Feeds the two parsers small files written out byte by byte, next to files from their own
 * writers. Both formats open with a byte that tells how the rest is stored, and put a length of
 * four bytes, lowest first, before each block of data.
 */
#include "formats/image_data_parser.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "formats/assetbundle_data_parser.h"

namespace hueloom {
namespace {

TEST(ImageDataParser, ReadsAPlainFileAndFillsInTheDefaults) {
  // After the first byte come three blocks: 2 bytes of JSON, 1 of image and 2 of icon. The file
  // ends there, so the optional blocks stay unset, and the empty JSON object leaves the defaults
  // in place.
  const Bytes file = {0xF0, 2, 0, 0, 0, '{', '}', 1, 0, 0, 0, 7, 2, 0, 0, 0, 8, 9};
  const auto data = ImageDataParser::ToImageData(file);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->imageBytes, Bytes{7});
  EXPECT_EQ(data->imageIconBytes, (Bytes{8, 9}));
  EXPECT_FALSE(data->imageOriginalColorBytes || data->roomAreaDataBytes);
  EXPECT_EQ(data->metaData.useLineCutout, 1);
  EXPECT_EQ(data->metaData.lineCutoutThreshold, 0.5);
}

TEST(ImageDataParser, AScrambledFileReadsBackWithAnyKey) {
  const ImageData data{.metaData = {.roomDatas = {{.id = 4, .R = 200}}, .width = 64},
                       .imageBytes = {1, 2, 3},
                       .imageOriginalColorBytes = Bytes{5}};
  for (const std::uint8_t key : {0, 1, 0xA5}) {
    const Bytes file = ImageDataParser::ToImageDataBytesAndEncode(data, key);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 2), (Bytes{3, key}));
    // The last byte is the single original colour byte, XORed with the key: 5 ^ 0xA5 = 0xA0.
    // Nothing is written after it for the room areas that are not set.
    EXPECT_EQ(file.back(), 5 ^ key);
    const auto read = ImageDataParser::ToImageData(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->metaData.roomDatas.at(0).R, 200);
    EXPECT_EQ(read->imageBytes, data.imageBytes);
    EXPECT_EQ(read->imageOriginalColorBytes, data.imageOriginalColorBytes);
  }
}

TEST(ImageDataParser, DamagedFilesAreLoggedAndRefused) {
  const Bytes damaged[] = {
      {},
      {0, 0xFF, 0xFF, 0xFF, 0xFF},                           // A negative length.
      {0, 2, 0, 0, 0, '{', '}', 0xFF, 0xFF, 0xFF, 0x7F, 1},  // A length beyond the file.
      {1, 2, 0, 0, 0, '{', '}', 0, 0, 0, 0, 0, 0, 0, 0},     // No gzip.
      {0, 1, 0, 0, 0, '{', 0, 0, 0, 0, 0, 0, 0, 0},          // No JSON.
  };
  for (const Bytes& file : damaged) EXPECT_FALSE(ImageDataParser::ToImageData(file));
  // Each file must log exactly one error, so neither a silent refusal nor a double report passes.
  EXPECT_EQ(Log::errorCount(), std::ssize(damaged));
}

TEST(AssetbundleDataParser, UnwrapsOnlyWhatFitsTheFile) {
  const Bytes payload = {10, 20, 30};
  EXPECT_EQ(AssetbundleDataParser::DecodeBundleBytes(AssetbundleDataParser::EncodeBundleBytes(payload)),
            payload);
  // The first byte is 2, so the 0x55 in the key's place is not applied: the length reads 3 as it
  // stands, and the 99 left over is ignored.
  EXPECT_EQ(AssetbundleDataParser::DecodeBundleBytes(Bytes{2, 0x55, 3, 0, 0, 0, 10, 20, 30, 99}), payload);
  // With a first byte of 1 the key applies to length and data alike: 0, 1, 1, 1 XORed with 1 is a
  // length of 1, and 11 ^ 1 = 10.
  EXPECT_EQ(AssetbundleDataParser::DecodeBundleBytes(Bytes{1, 1, 0, 1, 1, 1, 11}), Bytes{10});
  // The length asks for 4 bytes where 3 are left.
  EXPECT_FALSE(AssetbundleDataParser::DecodeBundleBytes(Bytes{0, 0, 4, 0, 0, 0, 10, 20, 30}));
}

}  // namespace
}  // namespace hueloom
