/*
 * Turns a string and its format into glyph quads. Changing either drops the shaped text and marks
 * both the mesh and the layout dirty; the next measurement or mesh build shapes it again through
 * shaped(), which keeps the result for later calls.
 */
#include "engine/ui/text.h"

namespace hueloom {
namespace {

constexpr float kItalicSlant = 0.2f;
// In atlas texels. The typeface is bold already, so <b> only adds a little.
constexpr float kBoldWeight = 0.9f;

void AddGlyph(VertexHelper& mesh, const PlacedGlyph& placed, Color textColor) {
  const StyledCharacter& character = placed.character;
  if (character.placeholder) {
    mesh.AddQuad(Rect::FromMinMax(placed.pen, placed.pen + character.size), Color32{0, 0, 0, 0}, {});
    return;
  }
  const Glyph glyph = Font::Default().GetGlyph(placed.id);
  const Rect area = Rect::FromMinMax(placed.pen + glyph.quad.min() * character.size,
                                     placed.pen + glyph.quad.max() * character.size);
  // A colour from a tag still fades with the label: alpha 0.5 in a label at 0.5 gives 0.25.
  const Color color =
      character.color ? character.color->WithAlpha(character.color->a * textColor.a) : textColor;
  for (Vertex& vertex : mesh.AddQuad(area, Color32::From(color), glyph.uv)) {
    // Shears about the pen's height: a vertex 10 above it moves 2 to the right, one below it moves
    // left.
    if (character.italic) vertex.position.x += (vertex.position.y - placed.pen.y) * kItalicSlant;
    if (character.bold) vertex.extra.x = kBoldWeight;
  }
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (m_text == text) return;
  m_text = text;
  ResetShaping();
}

void Text::SetFormat(const TextFormat& format) {
  if (Change(m_format, format)) ResetShaping();
}

void Text::ResetShaping() {
  m_shaped.reset();
  SetVerticesDirty();
  rectTransform()->MarkLayoutDirty();
}

const ShapedText& Text::shaped() const {
  if (!m_shaped) m_shaped.emplace(displayText(), m_format);
  return *m_shaped;
}

float Text::preferredWidth() const {
  return shaped().Measure().x;
}

float Text::preferredHeight() const {
  return shaped().Measure(rectTransform()->size().x).y;
}

LayoutSize Text::MeasureContent(RectAxis axis) const {
  if (axis == kHorizontal) return {0, preferredWidth()};
  const float height = preferredHeight();
  // A wrapped text that may shrink accepts any height, so its minimum is 0.
  return {m_format.minFontSize > 0 && m_format.wrap ? 0 : height, height};
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  // Read before the glyphs are fetched, so if the generation moves on meanwhile, IsMeshOutdated
  // reports this mesh.
  m_atlasGeneration = Font::Default().generation();
  for (const PlacedGlyph& glyph : LayOut().glyphs) AddGlyph(mesh, glyph, color());
}

}  // namespace hueloom
