/*
 * Checks how text is parsed, broken into lines, fitted to a box and placed in the glyph atlas.
 * Rooms are measured from sample strings instead of fixed widths, so the expected breaks don't
 * hang on exact glyph sizes. The atlas test works on Font::Default() and expects to find its atlas
 * at the starting height of 256.
 */
#include "engine/text/text_layout.h"

#include "engine/codec/utf8.h"
#include "engine/render/texture.h"
#include "support/ui_test.h"

namespace hueloom::test {
namespace {

using TextLayoutTest = EngineTest;

// The characters that got a glyph, with '|' between lines.
std::string Spell(const TextLayout& layout) {
  std::string spelt;
  int line = 0;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    for (; line < glyph.line; ++line) spelt += '|';
    AppendCodePoint(spelt, glyph.character.codePoint);
  }
  return spelt;
}

// Uses the same empty style as the layouts it is compared with, so a room can be given as the text
// that just fits.
float WidthOf(std::string_view text) {
  return ShapedText(text, {}).Measure().x;
}

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
  // Spaces get no glyph, hence "onetwo". A word wider than the room breaks anywhere, the no-break
  // space ties b to c, and 画 moves down with the comma, which may not begin a line.
  const struct {
    const char* text;
    const char* room;
    const char* lines;
  } cases[] = {
      {"one two three", "one two", "onetwo|three"},
      {"one\n\ntwo", "one two", "one||two"},
      {"well-known", "well-kno", "well-|known"},
      {"mmmmm", "mm", "mm|mm|m"},
      {"a b\u00A0c", "a b ", "a|bc"},
      {"完成图画，真棒", "完成图画", "完成图|画，真棒"},
      {"office", "office", "office"},
      {"<b>a</b> < b <nope> </color>", "a < b <nope> </color>", "a<b<nope></color>"},
  };
  for (const auto& [text, room, lines] : cases) {
    EXPECT_EQ(Spell(ShapedText(text, {}).LayOut({0, 0, WidthOf(room), 500})), lines);
  }
}

TEST_F(TextLayoutTest, TagsNestAndBadValuesAreHarmless) {
  const auto characters = ParseRichText(
      "<color=red>a<size=50%><color=#00ff0080>b</color>c</size><size=1e30>d<quad name=x size=24 width=1 "
      "/>\xFF",
      40, true);
  // Four letters, the quad and the invalid last byte, which still counts as one character.
  ASSERT_EQ(characters.size(), 6u);
  EXPECT_EQ(characters[1].color, Color::Hex(0x00FF00, 128 / 255.0f));
  // Closing the inner colour brings back red, while the 50% of 40 is still open.
  EXPECT_EQ(characters[2].color, Color::Hex(0xFF0000));
  EXPECT_EQ(characters[2].size, 20);
  // The absurd 1e30 is dropped and the base size holds.
  EXPECT_EQ(characters[3].size, 40);
  EXPECT_TRUE(characters[4].placeholder);
  EXPECT_EQ(characters[4].size, 24);
  EXPECT_EQ(ParseRichText(std::string(200'000, '<'), 40, true).size(), 200'000u);
}

TEST_F(TextLayoutTest, ShrinksFirstAndThenEndsInAnEllipsis) {
  const ShapedText text("Continue", {.fontSize = 40, .minFontSize = 28, .wrap = false, .truncate = true});
  const float width = text.Measure().x;
  EXPECT_EQ(text.LayOut({0, 0, width, 50}).fontSize, 40);
  // 40 * 0.81 is 32.4, and the fitted size is the whole number below it.
  EXPECT_FLOAT_EQ(text.LayOut({0, 0, width * 0.81f, 50}).fontSize, 32);

  // Half the width would need size 20, so shrinking stops at 28 and the rest is cut.
  const TextLayout cut = text.LayOut({0, 0, width / 2, 50});
  EXPECT_FLOAT_EQ(cut.fontSize, 28);
  EXPECT_TRUE(Spell(cut).ends_with("…"));
  EXPECT_LE(cut.size.x, width / 2);
}

// Where a glyph's coordinates fall in the atlas as large as it is now, in texels.
Rect TexelsOf(const Glyph& glyph) {
  // A uv is a fraction of the atlas, so it changes when the height doubles even if the texels stay
  // put.
  const Vec2 size = Font::Default().atlas()->size();
  return Rect::FromMinMax(glyph.uv.min() * size, glyph.uv.max() * size);
}

TEST_F(TextLayoutTest, AFillingAtlasGrowsKeepingItsGlyphsThenStartsOverAndKeepsItsDigits) {
  Font& font = Font::Default();
  const Rect seven = TexelsOf(font.GlyphFor(U'7'));
  const Rect letter = TexelsOf(font.GlyphFor(U'a'));
  std::vector<int> heights{font.atlas()->height()};
  int generation = font.generation();
  for (char32_t character = U'一';; ++character) {
    // Read before GlyphFor, which may grow the atlas: a new generation at an unchanged height
    // means it started over.
    const int height = font.atlas()->height();
    ASSERT_LE(font.GlyphFor(character).uv.yMax(), 1);
    if (font.generation() == generation) continue;
    generation = font.generation();
    if (font.atlas()->height() == height) break;  // Started over.
    heights.push_back(font.atlas()->height());
    EXPECT_EQ(TexelsOf(font.GlyphFor(U'a')), letter) << "through the growth to " << heights.back();
  }
  EXPECT_EQ(heights, (std::vector{256, 512, 1024, 2048}));
  EXPECT_EQ(font.atlas()->width(), 2048);
  EXPECT_EQ(TexelsOf(font.GlyphFor(U'7')), seven);
}

}  // namespace
}  // namespace hueloom::test
