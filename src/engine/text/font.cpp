#include "engine/text/font.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/destroy.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace hueloom {
namespace {

// The atlas is this wide from the start, and grows in height up to as much, doubling, as its glyphs need.
// Sides of powers of two keep a glyph's coordinates exact through a growth, so it samples the same texels.
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasFirstHeight = 256;
constexpr int kAtlasMostHeight = 2048;
constexpr GlyphId kFallbackBit = 1u << 31;
// Brings the Chinese face's regular strokes near the weight of the bold Latin ones.
constexpr float kFallbackExtraWeight = 0.026f;

}  // namespace

struct Font::State {
  // The Chinese face is large, so it is opened only once a text needs it.
  bool NeedsFallback(char32_t character) {
    if (character <= U' ' || primary.IndexOf(character)) return false;
    if (!std::exchange(triedFallback, true)) {
      Guarded("Font", [this] { fallback.emplace(FontFace::kChineseFile, kFallbackExtraWeight); });
    }
    return fallback && fallback->IndexOf(character);
  }

  // A glyph and the texels that hold it.
  struct Placed {
    Glyph glyph;
    Vec2i place{};
    Vec2i size{};
  };

  // One texel in from the rim, where filtering would pick up the neighbour.
  static Rect Inner(Vec2i corner, Vec2i size, Vec2 unit) {
    return Rect::FromMinMax(Vec2(corner + 1) / unit, Vec2(corner + size - 1) / unit);
  }

  Glyph Get(GlyphId id) {
    if (const auto found = glyphs.find(id); found != glyphs.end()) return WithUv(found->second);
    const FontFace::Field field = (id & kFallbackBit ? *fallback : primary).Draw(id & ~kFallbackBit);
    Placed placed{.glyph = {.quad = {}, .uv = {}, .advance = field.advance}, .place = {}, .size = {}};
    if (!field.distances.empty()) {
      placed.place = Reserve(field.size);
      placed.size = field.size;
      atlas->WriteRegion(placed.place.x, placed.place.y, field.size.x, field.size.y, field.distances);
      placed.glyph.quad = Inner(field.origin, field.size, Vec2(FontFace::kEmPixels));
    }
    return WithUv(glyphs[id] = placed);
  }

  // In the atlas as large as it is now.
  Glyph WithUv(const Placed& placed) const {
    Glyph glyph = placed.glyph;
    if (placed.size != Vec2i(0)) glyph.uv = Inner(placed.place, placed.size, atlas->size());
    return glyph;
  }

  // Fills the atlas shelf by shelf, taller as it fills up.
  Vec2i Reserve(Vec2i size) {
    if (cursor.x + size.x > kAtlasWidth) cursor = {0, shelfTop};
    while (cursor.y + size.y > atlas->height() && atlas->height() < kAtlasMostHeight) Grow();
    if (cursor.y + size.y > atlas->height()) {
      ++generation;
      StartOver();
    }
    const Vec2i place = cursor;
    cursor.x += size.x;
    shelfTop = std::max(shelfTop, place.y + size.y);
    return place;
  }

  void StartOver() {
    glyphs.clear();
    cursor = {};
    shelfTop = 0;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) Get(primary.IndexOf(digit));
  }

  // The glyphs keep their texels, but not their coordinates, which are fractions of the atlas's height.
  // Draws made already from the smaller atlas still have it until the frame ends.
  void Grow() {
    Ref<Texture2D> larger = atlas->Enlarged(kAtlasWidth, std::min(2 * atlas->height(), kAtlasMostHeight));
    Destroy(atlas);
    atlas = larger;
    ++generation;
  }

  void EnsureAtlas() {
    if (atlas) return;
    atlas = Texture2D::Create(kAtlasWidth, kAtlasFirstHeight, TextureFormat::Alpha8);
    // On the GPU alone: the glyphs are written there as they are drawn.
    atlas->Apply(true);
    StartOver();
  }

  FontFace primary{"quicksand/Quicksand-Bold.ttf", 0};
  std::optional<FontFace> fallback;
  bool triedFallback = false;

  Ref<Texture2D> atlas;
  std::unordered_map<GlyphId, Placed> glyphs;
  Vec2i cursor{};
  int shelfTop = 0;
  int generation = 0;
};

Font& Font::Default() {
  return Immortal<Font>();
}

Font::Font() : m_state(std::make_unique<State>()) {}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) {
  std::vector<ShapedGlyph> shaped(text.size());
  for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
    const bool fallback = m_state->NeedsFallback(text[begin]);
    while (end < text.size() && m_state->NeedsFallback(text[end]) == fallback) ++end;

    const std::span run = std::span(shaped).subspan(begin, end - begin);
    (fallback ? *m_state->fallback : m_state->primary).Shape(text.substr(begin, run.size()), run);
    for (ShapedGlyph& glyph : run) glyph.id |= fallback ? kFallbackBit : 0;
  }
  return shaped;
}

Glyph Font::GetGlyph(GlyphId id) {
  m_state->EnsureAtlas();
  return m_state->Get(id);
}

Glyph Font::GlyphFor(char32_t character) {
  if (m_state->NeedsFallback(character))
    return GetGlyph(m_state->fallback->IndexOf(character) | kFallbackBit);
  return GetGlyph(m_state->primary.IndexOf(character));
}

Texture* Font::atlas() const {
  m_state->EnsureAtlas();
  return m_state->atlas;
}

int Font::generation() const {
  return m_state->generation;
}

}  // namespace hueloom
