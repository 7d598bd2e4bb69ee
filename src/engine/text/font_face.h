#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace hueloom {

// One font file, shaped by HarfBuzz and drawn by FreeType. Font's own helper.
class FontFace {
 public:
  static constexpr int kEmPixels = 56;
  // Include/glyph.glsl holds the same number.
  static constexpr int kSpread = 6;

  static constexpr char kChineseFile[] = "wqy/wqy-microhei.ttc";

  // A glyph's distance field, bottom row first, with kSpread pixels of room around the ink.
  struct Field {
    Vec2i origin{};  // Of its bottom left corner, from the pen.
    Vec2i size{};
    std::vector<std::uint8_t> distances;
    float advance = 0;  // In ems.
  };

  // Looks in the assets' and the system's font folders; throws std::runtime_error when it is in neither.
  static std::string FindFile(std::string_view file);

  // `extraWeight` thickens every stroke by that many ems.
  FontFace(std::string_view file, float extraWeight);
  FontFace(const FontFace&) = delete;
  ~FontFace();

  // 0 when the face lacks the character.
  std::uint32_t IndexOf(char32_t character) const;
  // Fills one entry of `shaped` a character, with this face's glyph indices.
  void Shape(std::u32string_view text, std::span<ShapedGlyph> shaped) const;
  Field Draw(std::uint32_t index) const;

 private:
  FT_LibraryRec_* m_library = nullptr;
  FT_FaceRec_* m_face = nullptr;
  hb_font_t* m_shaper = nullptr;
  float m_extraWeight;
};

}  // namespace hueloom
