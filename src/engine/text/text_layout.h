#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_anchor.h"

namespace hueloom {

struct TextFormat {
  float fontSize = 40;
  // Above 0: a text that does not fit its box shrinks, down to this size.
  float minFontSize = 0;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  // What still does not fit is cut off with an ellipsis; otherwise it runs over the box.
  bool truncate = false;
  bool richText = true;

  bool operator==(const TextFormat&) const = default;
};

// A character that is not blank, in its place.
struct PlacedGlyph {
  StyledCharacter character;  // Its size is the one it is drawn at.
  GlyphId id = 0;
  Vec2 pen{};  // On the baseline, in the space of the box.
  int line = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size{};
  int lineCount = 0;
  float fontSize = 0;  // After shrinking.
};

// A text parsed and shaped once, to be measured and laid out in any number of boxes. Lines break at spaces,
// after hyphens and between Chinese characters, and inside a word only when it is wider than the box.
class ShapedText {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  ShapedText(std::string_view text, const TextFormat& format);

  // At the full font size. An empty text is one line high.
  Vec2 Measure(float width = kUnbounded) const;
  TextLayout LayOut(const Rect& box) const;

 private:
  struct Line;

  // Lengths here are at the full font size.
  std::vector<Line> BreakLines(float width) const;
  Line MakeLine(size_t begin, size_t end) const;
  Vec2 SizeOf(const std::vector<Line>& lines) const;
  float ScaleToFit(Vec2 room) const;
  void Truncate(std::vector<Line>& lines, Vec2 room) const;
  float Advance(size_t index) const { return m_glyphs[index].advance * m_characters[index].size; }

  TextFormat m_format;
  std::vector<StyledCharacter> m_characters;
  std::vector<ShapedGlyph> m_glyphs;
};

}  // namespace hueloom
