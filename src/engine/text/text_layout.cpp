/*
 * Turns marked-up text into glyphs placed in a box. The constructor parses and shapes the text
 * once into two arrays that share an index, characters and glyphs, which the later steps only
 * read. LayOut then finds a scale, breaks lines, cuts off the excess if asked, and places the
 * lines from the top down, with y pointing up. Until that last step lengths stay at the full font
 * size: the box is divided by the scale, and only the results are multiplied by it.
 */
#include "engine/text/text_layout.h"

#include <string>

namespace hueloom {
namespace {

// A box sized from a measurement must hold that text, whatever rounding did in between.
constexpr float kTolerance = 0.05f;
// A placeholder square hangs this share of its side below the baseline, to sit level with the letters.
constexpr float kPlaceholderDrop = 0.15f;

bool IsIdeograph(char32_t character) {
  return (character >= 0x2E80 && character <= 0xD7AF) || (character >= 0xF900 && character <= 0xFFEF);
}

// The order of the tests matters: a space allows a break even before closing punctuation, and the
// two lists overrule the ideograph rule. A hyphen allows one only before a character above '9', so
// "well-known" may break and "3-4" stays whole.
bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…,.;:!?)%\u00A0";
  constexpr std::u32string_view kNeverLast = U"（《「『【“‘(\u00A0";
  if (before == U' ' || before == 0x200B) return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return (before == U'-' && after > U'9') || IsIdeograph(before) || IsIdeograph(after);
}

ShapedGlyph Ellipsis() {
  return Font::Default().Shape(U"…").front();
}

}  // namespace

struct ShapedText::Line {
  size_t begin = 0;
  size_t end = 0;  // Trailing blanks are left out.
  float width = 0;
  float fontSize = 0;  // The largest in the line.
  bool cutOff = false;

  float height() const { return fontSize * (Font::kAscent + Font::kDescent); }
};

ShapedText::ShapedText(std::string_view text, const TextFormat& format)
    : m_format(format), m_characters(ParseRichText(text, format.fontSize, format.richText)) {
  std::u32string codePoints;
  for (const StyledCharacter& character : m_characters) {
    // Control characters and placeholders go in as spaces, one code point each, so that glyph i
    // still belongs to character i.
    codePoints += character.codePoint < U' ' || character.placeholder ? U' ' : character.codePoint;
  }
  m_glyphs = Font::Default().Shape(codePoints);
  for (size_t i = 0; i < m_glyphs.size(); ++i) {
    if (m_characters[i].placeholder) m_glyphs[i] = {0, 1, {0, -kPlaceholderDrop}};
  }
}

ShapedText::Line ShapedText::MakeLine(size_t begin, size_t end) const {
  while (end > begin && m_characters[end - 1].isBlank()) --end;
  // A line of nothing but blanks has no largest character, so it takes the format's size and keeps
  // its height.
  Line line{begin, end, 0, begin == end ? m_format.fontSize : 0};
  for (size_t i = begin; i < end; ++i) {
    line.width += Advance(i);
    line.fontSize = std::max(line.fontSize, m_characters[i].size);
  }
  return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float width) const {
  std::vector<Line> lines;
  size_t begin = 0;
  size_t lastChance = 0;
  float pen = 0;
  for (size_t i = 0; i < m_characters.size();) {
    const StyledCharacter& character = m_characters[i];
    if (i > begin && CanBreakBetween(m_characters[i - 1].codePoint, character.codePoint)) lastChance = i;
    pen += Advance(i);

    // Needing i > begin gives a line at least one character however narrow the box, so the loop
    // always moves on.
    const bool overflows = m_format.wrap && i > begin && !character.isBlank() && pen > width + kTolerance;
    if (!overflows && character.codePoint != U'\n') {
      ++i;
      continue;
    }
    // With advances of 1 and a width of 4, "ab cd" overflows at 'd', index 4. lastChance is 3, so
    // the line is "ab" and the scan goes back to 'c' with the pen at 0.
    const size_t end = !overflows ? i + 1 : (lastChance > begin ? lastChance : i);
    lines.push_back(MakeLine(begin, end));
    i = begin = end;
    pen = 0;
  }
  lines.push_back(MakeLine(begin, m_characters.size()));
  return lines;
}

Vec2 ShapedText::SizeOf(const std::vector<Line>& lines) const {
  Vec2 size{};
  for (const Line& line : lines) {
    size.x = std::max(size.x, line.width);
    size.y += line.height() * (&line == &lines.back() ? 1 : m_format.lineSpacing);
  }
  return size;
}

Vec2 ShapedText::Measure(float width) const {
  return SizeOf(BreakLines(width));
}

float ShapedText::ScaleToFit(Vec2 room) const {
  if (m_format.minFontSize <= 0) return 1;
  float size = m_format.fontSize;
  for (; size > m_format.minFontSize; size = std::max(size - 1, m_format.minFontSize)) {
    // Growing the room stands in for shrinking the text: at size 20 of 40, a room 100 wide is
    // tested as 200. The minimum size is returned untested, so the text may still not fit.
    const Vec2 scaledRoom = room * m_format.fontSize / size;
    const Vec2 needed = Measure(scaledRoom.x) - kTolerance;
    if (needed.x <= scaledRoom.x && (!m_format.wrap || needed.y <= scaledRoom.y)) break;
  }
  return size / m_format.fontSize;
}

void ShapedText::Truncate(std::vector<Line>& lines, Vec2 room) const {
  size_t kept = 1;
  for (float top = 0; kept < lines.size(); ++kept) {
    top += lines[kept - 1].height() * m_format.lineSpacing;
    if (top + lines[kept].height() > room.y + kTolerance) break;
  }
  lines[kept - 1].cutOff = kept < lines.size();
  lines.resize(kept);

  for (Line& line : lines) {
    if (!line.cutOff && line.width <= room.x + kTolerance) continue;
    line.width += Ellipsis().advance * line.fontSize;
    while (line.end > line.begin && line.width > room.x) line.width -= Advance(--line.end);
    // A line that lost all its characters gets no ellipsis, since LayOut takes the colour from the
    // last one left.
    line.cutOff = line.end > line.begin;
  }
}

TextLayout ShapedText::LayOut(const Rect& box) const {
  const float scale = ScaleToFit(box.size());
  std::vector<Line> lines = BreakLines(box.width / scale);
  if (m_format.truncate) Truncate(lines, box.size() / scale);

  TextLayout layout{{}, SizeOf(lines) * scale, 0, m_format.fontSize * scale};
  const Vec2 alignment = AlignmentOf(m_format.alignment);
  // Text higher than the box makes the spare room negative, so centred text runs over equally at
  // the top and bottom.
  float top = box.yMax() - (box.height - layout.size.y) * alignment.y;
  for (const Line& line : lines) {
    Vec2 pen(box.x + (box.width - line.width * scale) * alignment.x,
             top - line.fontSize * Font::kAscent * scale);
    const auto place = [&](StyledCharacter character, const ShapedGlyph& glyph) {
      character.size *= scale;
      if (!character.isBlank()) {
        layout.glyphs.push_back({character, glyph.id, pen + glyph.offset * character.size, layout.lineCount});
      }
      pen.x += glyph.advance * character.size;
    };
    for (size_t i = line.begin; i < line.end; ++i) place(m_characters[i], m_glyphs[i]);
    if (line.cutOff) {
      place({U'…', std::string_view::npos, line.fontSize, m_characters[line.end - 1].color}, Ellipsis());
    }
    top -= line.height() * m_format.lineSpacing * scale;
    ++layout.lineCount;
  }
  return layout;
}

}  // namespace hueloom
