#include "engine/text/font.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace hueloom {
namespace {

constexpr int kAtlasSide = 2048;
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

  Glyph Get(GlyphId id) {
    if (const auto found = glyphs.find(id); found != glyphs.end()) return found->second;
    const FontFace::Field field = (id & kFallbackBit ? *fallback : primary).Draw(id & ~kFallbackBit);
    Glyph glyph{.quad = {}, .uv = {}, .advance = field.advance};
    if (!field.distances.empty()) {
      const Vec2i place = Reserve(field.size);
      atlas->WriteRegion(place.x, place.y, field.size.x, field.size.y, field.distances);
      // One texel in from the rim, where filtering would pick up the neighbour.
      const auto inner = [&field](Vec2i corner, float unit) {
        return Rect::FromMinMax(Vec2(corner + 1) / unit, Vec2(corner + field.size - 1) / unit);
      };
      glyph.quad = inner(field.origin, FontFace::kEmPixels);
      glyph.uv = inner(place, kAtlasSide);
    }
    return glyphs[id] = glyph;
  }

  // Fills the atlas shelf by shelf.
  Vec2i Reserve(Vec2i size) {
    if (cursor.x + size.x > kAtlasSide) cursor = {0, shelfTop};
    if (cursor.y + size.y > kAtlasSide) {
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

  void EnsureAtlas() {
    if (atlas) return;
    atlas = Texture2D::Create(kAtlasSide, kAtlasSide, TextureFormat::Alpha8);
    // On the GPU alone: the glyphs are written there as they are drawn.
    atlas->Apply(true);
    StartOver();
  }

  FontFace primary{"quicksand/Quicksand-Bold.ttf", 0};
  std::optional<FontFace> fallback;
  bool triedFallback = false;

  Ref<Texture2D> atlas;
  std::unordered_map<GlyphId, Glyph> glyphs;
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
