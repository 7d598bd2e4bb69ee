#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace hueloom {

class Texture;

// Names a glyph of one of the font's faces.
using GlyphId = std::uint32_t;

// Where a glyph's picture is and where it goes. Lengths are in ems: multiply by the font size.
struct Glyph {
  Rect quad;  // From the pen on the baseline; a little larger than the ink.
  Rect uv;    // In Font::atlas().
  float advance = 0;
};

// What shaping makes of one character, in ems.
struct ShapedGlyph {
  GlyphId id = 0;
  float advance = 0;
  Vec2 offset{};
};

// The game's typeface, with a Chinese face behind it for the characters that it lacks. Glyphs are kept as
// distance fields in one atlas, so they are sharp at every size: draw them with the shader "Text", or with
// GlyphCoverage() of "Include/glyph.glsl". Main thread only; lasts for the whole run.
class Font {
 public:
  // The line box, in ems. Capitals and digits stand in the middle of it.
  static constexpr float kAscent = 0.975f;
  static constexpr float kDescent = 0.275f;
  static constexpr float kCapHeight = 0.7f;

  // Throws std::runtime_error when the typeface is not installed.
  static Font& Default();

  Font();
  ~Font();

  // One entry a character, kerned; ligatures are off.
  std::vector<ShapedGlyph> Shape(std::u32string_view text);

  // These draw the glyph into the atlas on first use.
  Glyph GetGlyph(GlyphId id);
  Glyph GlyphFor(char32_t character);

  // Changes as glyphs fill it: make draws from it again when generation() changes.
  Texture* atlas() const;
  // An atlas that fills up grows, and once at its largest starts over, and this number changes: coordinates
  // taken before then are void, though draws already made from the atlas show the same until the frame ends.
  // A start-over puts the digits 0 to 9 back where they were.
  int generation() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace hueloom
