/*
 * Opens one font file twice, in HarfBuzz to place glyphs and in FreeType to draw them. Both number
 * the glyphs alike, so an index that `Shape` or `IndexOf` gives can be passed to `Draw`. `Draw`
 * thickens the outline, renders it to coverage and turns that into a distance field.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/install.h"
#include "engine/text/distance_field.h"

namespace hueloom {
namespace {

// HarfBuzz positions are whole numbers in this scale: an advance of 2048 is 0.5 em.
constexpr float kShapingUnitsPerEm = 4096;
// FreeType counts in 64ths of a pixel, so an em is 56 * 64 = 3584 units.
constexpr float kOutlineUnitsPerEm = FontFace::kEmPixels * 64;

}  // namespace

std::string FontFace::FindFile(std::string_view file) {
  const std::filesystem::path folders[] = {Install::assetsDir() / "fonts", "/usr/share/fonts/truetype"};
  for (const auto& folder : folders) {
    if (std::filesystem::exists(folder / file)) return folder / file;
  }
  throw std::runtime_error("the font " + std::string(file) + " is not installed");
}

FontFace::FontFace(std::string_view file, float extraWeight) : m_extraWeight(extraWeight) {
  const std::string path = FindFile(file);
  if (FT_Init_FreeType(&m_library) || FT_New_Face(m_library, path.c_str(), 0, &m_face)) {
    // The destructor does not run when the constructor throws, so the library is released here.
    FT_Done_FreeType(m_library);
    throw std::runtime_error("the font " + path + " cannot be read");
  }
  FT_Set_Pixel_Sizes(m_face, 0, kEmPixels);

  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  m_shaper = hb_font_create(face);
  hb_font_set_scale(m_shaper, kShapingUnitsPerEm, kShapingUnitsPerEm);
  // The font keeps its own reference to the face, and the face to the blob; these calls drop only
  // the local ones.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

FontFace::~FontFace() {
  hb_font_destroy(m_shaper);
  // Frees the face along with the library.
  FT_Done_FreeType(m_library);
}

std::uint32_t FontFace::IndexOf(char32_t character) const {
  return FT_Get_Char_Index(m_face, character);
}

void FontFace::Shape(std::u32string_view text, std::span<ShapedGlyph> shaped) const {
  static constexpr hb_feature_t kNoLigatures[] = {
      {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, ~0u},
      {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, ~0u},
  };
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), 0, -1);
  // Keeps clusters unmerged, so each glyph's cluster is the index of its character, and of its
  // entry in `shaped`.
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(m_shaper, buffer, kNoLigatures, std::size(kNoLigatures));

  // A character that shaping folds into its neighbour, such as a combining accent, stays an empty glyph.
  std::ranges::fill(shaped, ShapedGlyph{IndexOf(U' ')});
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // Backwards, so that a character made of several glyphs keeps the first one's id and offset
  // while their advances add up.
  for (unsigned i = count; i-- > 0;) {
    ShapedGlyph& entry = shaped[glyphs[i].cluster];
    entry.id = glyphs[i].codepoint;
    entry.advance += positions[i].x_advance / kShapingUnitsPerEm;
    entry.offset = Vec2(positions[i].x_offset, positions[i].y_offset) / kShapingUnitsPerEm;
  }
  hb_buffer_destroy(buffer);
}

// Without ink, as for a space, `distances` stays empty but the advance is set. Each call
// overwrites the face's one glyph slot, despite the const.
FontFace::Field FontFace::Draw(std::uint32_t index) const {
  Field field;
  if (FT_Load_Glyph(m_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return field;
  const FT_GlyphSlot slot = m_face->glyph;
  field.advance = slot->advance.x / kOutlineUnitsPerEm;

  const auto weight = static_cast<FT_Pos>(m_extraWeight * kOutlineUnitsPerEm);
  FT_Outline_Embolden(&slot->outline, weight);
  // Emboldening grows the outline to the right and upwards; moving it back by half centres it
  // again. An extra weight of 0.026 em is 93 units, moved back by 46.
  FT_Outline_Translate(&slot->outline, -weight / 2, -weight / 2);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || !slot->bitmap.buffer) return field;

  const FT_Bitmap& ink = slot->bitmap;
  const int rows = static_cast<int>(ink.rows);
  field.origin = Vec2i(slot->bitmap_left, slot->bitmap_top - rows) - kSpread;
  field.size = Vec2i(ink.width, rows) + 2 * kSpread;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(field.size.x) * field.size.y);
  for (int row = 0; row < rows; ++row) {
    // FreeType's rows run from the top, the field's from the bottom: with 40 rows, row 0 lands at
    // y = 45 and row 39 at y = 6, above the margin.
    const int y = kSpread + rows - 1 - row;
    std::memcpy(&coverage[y * field.size.x + kSpread], ink.buffer + std::ptrdiff_t{row} * ink.pitch,
                ink.width);
  }
  field.distances = MakeDistanceField(coverage, field.size.x, field.size.y, kSpread);
  return field;
}

}  // namespace hueloom
