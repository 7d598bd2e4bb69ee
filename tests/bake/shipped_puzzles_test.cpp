/*
 * Holds the installed catalogue and the puzzle files it names to the shared geometric checks and
 * to the counts that the catalogue states. The tests read the installed files themselves, so they
 * depend on the install directories being filled.
 */
#include <gtest/gtest.h>

#include "bake/content/json_source.h"
#include "bake/puzzle_checks.h"
#include "engine/codec/digest.h"
#include "engine/core/install.h"
#include "formats/catalogue.h"

namespace hueloom::test {
namespace {

using namespace bake;

Catalogue ShippedCatalogue() {
  return ReadJsonSource<Catalogue>(Install::catalogueDir() / kCatalogueFileName);
}

TEST(ShippedPuzzles, AreAllSound) {
  const Catalogue catalogue = ShippedCatalogue();
  // Fatal, because an empty catalogue would let the loop below pass without checking a single
  // puzzle.
  ASSERT_GE(catalogue.pictures.size(), 48u);
  for (const CataloguePicture& picture : catalogue.pictures) {
    SCOPED_TRACE(picture.id);
    const Bytes file = ReadSource(Install::catalogueDir() / picture.assets.picJBin.url);
    // The digest covers the raw bytes, so it is taken before anything is parsed.
    EXPECT_EQ(Md5Hex(file), picture.assets.picJBin.md5);
    EXPECT_EQ(std::ssize(*ExpectSoundPuzzle(file).chunkDatas), picture.pieces);
  }
}

TEST(ShippedPuzzles, FillEveryCategoryToItsFirstAchievement) {
  const Catalogue catalogue = ShippedCatalogue();
  std::multiset<int> memberships;
  for (const CataloguePicture& picture : catalogue.pictures) {
    // A picture counts once in each category that it lists.
    memberships.insert(picture.categories.begin(), picture.categories.end());
  }
  EXPECT_EQ(catalogue.categories.size(), 16u);
  for (const auto& [id, name] : catalogue.categories) EXPECT_GE(memberships.count(id), 5u) << name;
}

TEST(ShippedPuzzles, TheGuideIsBuiltInAndSmallWithItsPieceNearTheMiddle) {
  const auto chunks =
      *ExpectSoundPuzzle(ReadSource(Install::assetsDir() / "JigsawDatas/jig_Wc4WIr5h5k.j")).chunkDatas;
  EXPECT_GE(chunks.size(), 12u);
  EXPECT_LE(chunks.size(), 20u);
  const auto taught = std::ranges::find(chunks, 2, &ChunkData::chunkId);
  // Fatal, since the iterator is dereferenced below.
  ASSERT_NE(taught, chunks.end());
  // The number lies in board coordinates, which run from -5 to 5 on both axes.
  EXPECT_LT(glm::length(taught->number_pos.ToVec3()), 2);
}

}  // namespace
}  // namespace hueloom::test
