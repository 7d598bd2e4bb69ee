/*
 * Packs a folder of pictures into one archive, reads it back, and checks which archives the parser
 * refuses. An archive has a header of four bytes, a gzipped JSON list of entries and one block
 * holding the bytes of all assets, which the entries cut up by start and length.
 */
#include "formats/story_asset_parser.h"

#include <gmock/gmock.h>

#include "engine/codec/compression.h"
#include "engine/storage/files.h"
#include "formats/scrambled_blocks.h"
#include "support/sandbox.h"

namespace hueloom {
namespace {

// The third byte is the format's version. The data is always the four bytes "abcd", so an entry
// fits only within 0 to 4.
Bytes HandMade(std::uint8_t version, const std::string& entries) {
  Bytes file{0, 0, version, 0};
  AppendBlock(file, Gzip(AsBytes(R"({"perAssetInfos":[)" + entries + "]}")), 0);
  AppendBlock(file, AsBytes("abcd"), 0);
  return file;
}

TEST(StoryAssetParser, PacksAFolderBeforeItsSubfoldersAndReadsItBackWithAnyKey) {
  for (const char* file : {"a/inner.png", "z.jpg", "notes.txt"}) {
    WriteFileSafely(test::TempDir() / "story" / file, AsBytes(file));
  }
  const std::string path = test::TempDir() / "story.s2";
  ASSERT_TRUE(StoryAssetHelper::SaveStoryAssetArchive(test::TempDir() / "story", path));

  const StoryAssetArchive archive = StoryAssetParser::ToArchive(ReadFile(path).value()).value();
  // "z" precedes "inner" although "a" sorts first, as a folder's own files come before its
  // subfolders. The text file is left out, and a name keeps neither folder nor extension.
  EXPECT_THAT(archive.assets, testing::ElementsAre(StoryAsset{"z", "jpg", ToBytes("z.jpg")},
                                                   StoryAsset{"inner", "png", ToBytes("a/inner.png")}));
  EXPECT_EQ(StoryAssetParser::ToArchive(StoryAssetParser::ToBytes(archive, 0x5a)).value().assets,
            archive.assets);
}

TEST(StoryAssetParser, RefusesANewerFormatAndEntriesThatDoNotFit) {
  const std::string tail = R"({"startIndex":1,"length":3})";
  // Each entry fits by itself, but together they claim 6 of the 4 bytes.
  const std::string twoTails = tail + "," + tail;
  EXPECT_EQ(StoryAssetParser::ToArchive(HandMade(1, tail)).value().assets.at(0).bytes, ToBytes("bcd"));
  // The first file differs from the accepted one above only in its version; in the third, 2 + 3 =
  // 5 runs one byte past the end.
  for (const Bytes& file :
       {HandMade(2, tail), HandMade(1, twoTails), HandMade(1, R"({"startIndex":2,"length":3})"),
        HandMade(1, R"({"startIndex":-1,"length":1})")}) {
    EXPECT_FALSE(StoryAssetParser::ToArchive(file));
  }
}

}  // namespace
}  // namespace hueloom
