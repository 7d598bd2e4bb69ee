/*
 * Bakes small source trees in the temporary folder and checks the files that come out. Sprites are
 * packed into atlas pages described by an index, icons are drawn at several sizes, and a cache
 * saves results by their inputs and code. BakeAll brings the steps together and writes the output
 * folder. Most checks read the result back as the game would, by decoding an image or parsing
 * JSON, and not by comparing whole files.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <tuple>

#include "bake/content/bake_all.h"
#include "bake/content/icons.h"
#include "bake/content/json_source.h"
#include "bake/content/sprites.h"
#include "engine/codec/atlas_index.h"
#include "engine/codec/image.h"
#include "support/sandbox.h"

namespace hueloom::test {
namespace {

using namespace bake;
using testing::ElementsAre;

void Put(const std::string& name, const std::string& text) {
  WriteFiles({{name, ToBytes(text)}}, TempDir());
}

// Its upper half has the colour; the lower is transparent.
std::string HalfFilled(int width, int height, const char* color, const char* attributes = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" {3}>
      <rect width="{0}" height="50%" fill="{2}"/></svg>)",
                     width, height, color, attributes);
}

TEST(BakeSprites, PutsEachSpriteWhereTheIndexSays) {
  // The red values 1, 2 and 3 tell the sprites apart in the pages. Two sprites 1500 wide do not
  // fit side by side on one page, hence the two pages below.
  Put("a/first.svg", HalfFilled(1500, 1500, "#010000"));
  Put("a/second.svg", HalfFilled(1500, 1200, "#020000", R"(data-border="1 2 3 4")"));
  Put("b/third.svg", HalfFilled(30, 10, "#030000", R"(data-border="5")"));
  const FileSet files = BakeSprites(TempDir());
  const AtlasIndex index = ParseJsonAs<AtlasIndex>(AsText(files.at("atlas.json"))).value();

  ASSERT_EQ(index.sprites.size(), 3u);
  EXPECT_EQ(index.pages.size(), 2u);
  EXPECT_THAT(index.sprites[1].border, ElementsAre(1, 2, 3, 4));
  // A single number stands for all four sides.
  EXPECT_THAT(index.sprites[2].border, ElementsAre(5, 5, 5, 5));
  int red = 0;
  for (const AtlasSprite& sprite : index.sprites) {
    SCOPED_TRACE(sprite.name);
    Bitmap page = DecodeImage(files.at(index.pages.at(sprite.page))).value();
    // The index counts y from the bottom while the decoded image starts at the top. After the
    // flip, the coloured upper half of a sprite begins at y + height / 2.
    page.FlipRows();
    // Relies on the index listing the sprites in the order first, second, third.
    ++red;
    // The padding repeats the rim, and transparent pixels keep the colour.
    EXPECT_THAT(std::span(page.At(sprite.x + sprite.width, sprite.y + sprite.height), 4),
                ElementsAre(red, 0, 0, 255));
    EXPECT_THAT(std::span(page.At(sprite.x, sprite.y + sprite.height / 2), 4), ElementsAre(red, 0, 0, 255));
    // The row just below the coloured half is fully transparent but still red. If it were black,
    // smooth sampling would darken the edge.
    EXPECT_THAT(std::span(page.At(sprite.x, sprite.y + sprite.height / 2 - 1), 4), ElementsAre(red, 0, 0, 0));
  }

  // Sprites are known by file name without the folder, so this one clashes with b/third.svg.
  Put("c/third.svg", HalfFilled(8, 8, "red"));
  EXPECT_THROW(BakeSprites(TempDir()), BakeError);
}

TEST(BakeSprites, PutsAPagesSpritesOfOneGroupOnASmallerPageAtTheSamePlaces) {
  Put("a/first.svg", HalfFilled(1500, 1500, "#010000"));
  Put("b/second.svg", HalfFilled(300, 300, "#020000", R"(data-page="b")"));
  const FileSet files = BakeSprites(TempDir());
  const AtlasIndex index = ParseJsonAs<AtlasIndex>(AsText(files.at("atlas.json"))).value();

  ASSERT_EQ(index.sprites.size(), 2u);
  EXPECT_THAT(index.pages, ElementsAre("atlas_0.png", "atlas_1.png"));
  ASSERT_EQ(index.onDemand.size(), 1u);
  // The page keeps its place in the list of pages, but its pixels are in the band file named
  // beside it.
  EXPECT_EQ(index.onDemand[0].page, "atlas_1.png");
  EXPECT_THAT(index.onDemand[0].bands, ElementsAre("atlas_1_0.png"));
  const AtlasSprite& second = index.sprites[1];
  // The 1512 is 4 pixels of padding, 1500 for the first sprite, 4 more after it and 4 before this
  // one.
  EXPECT_EQ(std::tuple(second.name, second.page, second.x, second.y), std::tuple("second", 1, 1512, 4));
  Bitmap page = DecodeImage(files.at("atlas_1_0.png")).value();
  // The sprite with its padding needs 308 rows, so 512 are enough.
  EXPECT_EQ(std::pair(page.width, page.height), std::pair(2048, 512));
  // The shared page keeps the sprite's pixels too, for the smaller levels of its neighbours.
  for (const char* file : {"atlas_0.png", "atlas_1_0.png"}) {
    SCOPED_TRACE(file);
    page = DecodeImage(files.at(file)).value();
    // Counted from the bottom, the same y is right for both files although their heights differ.
    page.FlipRows();
    EXPECT_THAT(std::span(page.At(second.x, second.y + second.height - 1), 4), ElementsAre(2, 0, 0, 255));
  }
}

TEST(BakeIcons, DrawsTheWholeDrawingAtEachSize) {
  const std::string disc =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 0 10 10">
      <circle cx="5" cy="5" r="5" fill="#0000ff"/></svg>)";
  Put("disc.svg", disc);
  const FileSet files = BakeIcons(TempDir() / "disc.svg", "game", {16, 512});

  ASSERT_EQ(files.size(), 3u);
  // The scalable icon is the source itself, unchanged, and makes the third file beside the two
  // sizes.
  EXPECT_EQ(AsText(files.at("scalable/apps/game.svg")), disc);
  for (const int size : {16, 512}) {
    SCOPED_TRACE(size);
    const Bitmap icon = DecodeImage(files.at(fmt::format("{0}x{0}/apps/game.png", size))).value();
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    // Scaled, not cropped: the disc touches every edge and leaves the corners clear.
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, size - 1}}) EXPECT_EQ(icon.At(x, y)[3], 0);
    for (const auto& [x, y] :
         {std::pair{size / 2, 0}, {0, size / 2}, {size - 1, size / 2}, {size / 2, size - 1}}) {
      // The limit is low because at 16 pixels the disc covers the pixels at its rim only in part.
      EXPECT_GT(icon.At(x, y)[3], 64) << x << "," << y;
    }
  }
}

TEST(BakeCache, MakesAgainOnlyWhatChangedOrWasDamaged) {
  const Cache cache(TempDir() / "cache", TempDir() / "code");
  // Counts how often the work was really done. The count grows when the input or the code of the
  // step changes, and stays when a stored result is used.
  int made = 0;
  const auto get = [&](const char* input) {
    const FileSet result{{"folder/result", ToBytes(input)}};
    const auto make = [&] {
      ++made;
      return result;  // NOLINT(performance-no-automatic-move): a copy for every call.
    };
    // The result is compared on each call, so a stored copy has to be as good as a new one.
    EXPECT_EQ(cache.Get({{"source", ToBytes(input)}}, {"step"}, make), result);
    return made;
  };
  EXPECT_EQ(get("a"), 1);
  EXPECT_EQ(get("a"), 1);
  EXPECT_EQ(get("b"), 2);
  Put("code/step/step.cpp", "changed");
  EXPECT_EQ(get("b"), 3);
  // Every stored file is overwritten. The cache has to notice this and make the result again
  // instead of returning the damaged bytes.
  for (const Path& file : FilesBelow(TempDir() / "cache")) Put(file, "damaged");
  EXPECT_EQ(get("b"), 4);
}

TEST(BakeAll, FollowsItsSourcesAndWritesNothingWhenOneIsBroken) {
  Put("content/assets/old.txt", "old");
  Put("content/sounds/instruments.json", "{}");
  Put("content/texts/German/a.json", R"({"Yes": "Ja"})");
  Put("content/texts/German/b.json", R"({"No": "Nein"})");
  Put("content/pictures/categories.json", R"([{"id": 2, "English": "Animals", "German": "Tiere"}])");
  Put("content/pictures/pictures.json", R"([{"id": "p", "file": "p.svg", "pieces": 4, "builtin": true}])");
  Put("content/pictures/p.svg", HalfFilled(10, 10, "red"));
  const auto bake = [] { BakeAll(TempDir() / "content", TempDir() / "out", Cache({}, {})); };
  bake();
  const FileSet before = ReadFolder(TempDir() / "out");
  // The two German files and the category's name end up in one table, keyed by the English text.
  EXPECT_EQ(ParseJson(AsText(before.at("assets/texts/German.json"))),
            ParseJson(R"({"Animals": "Tiere", "No": "Nein", "Yes": "Ja"})"));
  EXPECT_EQ(before.at("assets/JigsawDatas/p.j"), before.at("catalogue/pictures/p.j"));
  EXPECT_TRUE(before.contains("assets/Builtin/picConfig/ImageIcons/p_PL.png"));

  // A source is removed and another broken before the same bake. As that bake fails, the output
  // must stay as it was, with old.txt still in it: nothing may be deleted before all the steps
  // have succeeded.
  std::filesystem::remove(TempDir() / "content/assets/old.txt");
  Put("content/pictures/p.svg", "<svg");
  EXPECT_THAT(bake, testing::ThrowsMessage<BakeError>(testing::HasSubstr("p.svg")));
  EXPECT_TRUE(ReadFolder(TempDir() / "out") == before);

  Put("content/pictures/p.svg", HalfFilled(10, 10, "red"));
  // Placed only now, after the comparison with the first output. The bake that follows removes
  // old.txt, which it had written itself, and leaves this file, which it had not.
  Put("out/assets/foreign.txt", "not the bake's");
  bake();
  EXPECT_FALSE(std::filesystem::exists(TempDir() / "out/assets/old.txt"));
  EXPECT_TRUE(std::filesystem::exists(TempDir() / "out/assets/foreign.txt"));
}

}  // namespace
}  // namespace hueloom::test
