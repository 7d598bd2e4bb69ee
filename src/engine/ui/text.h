#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace hueloom {

// A label, in UTF-8 with the tags of ParseRichText. Its mesh has one quad for each character that is not
// blank, in reading order. Starts centred and wrapping.
class Text : public Graphic, public ILayoutContent {
 public:
  const std::string& text() const { return m_text; }
  void SetText(std::string_view text);

  const TextFormat& format() const { return m_format; }
  void SetFormat(const TextFormat& format);
  float fontSize() const { return m_format.fontSize; }
  void SetFontSize(float size) { ChangeFormat(&TextFormat::fontSize, size); }
  // Above 0: a text that does not fit its rectangle shrinks, down to this size.
  void SetMinFontSize(float size) { ChangeFormat(&TextFormat::minFontSize, size); }
  TextAnchor alignment() const { return m_format.alignment; }
  void SetAlignment(TextAnchor alignment) { ChangeFormat(&TextFormat::alignment, alignment); }
  void SetLineSpacing(float factor) { ChangeFormat(&TextFormat::lineSpacing, factor); }
  void SetWrap(bool on) { ChangeFormat(&TextFormat::wrap, on); }
  void SetTruncate(bool on) { ChangeFormat(&TextFormat::truncate, on); }
  void SetRichText(bool on) { ChangeFormat(&TextFormat::richText, on); }

  // Without wrapping; and when wrapped to the rectangle's present width.
  float preferredWidth() const;
  float preferredHeight() const;
  // Where the glyphs are, in local space.
  TextLayout LayOut() const { return shaped().LayOut(rectTransform()->rect()); }

  LayoutSize MeasureContent(RectAxis axis) const override;
  Texture* mainTexture() const override { return Font::Default().atlas(); }
  UiShading shading() const override { return UiShading::Glyphs; }

 protected:
  // What is laid out, for a subclass that rewrites the text. It calls ResetShaping when the answer changes.
  virtual std::string_view displayText() const { return m_text; }
  void ResetShaping();

  void OnPopulateMesh(VertexHelper& mesh) override;
  bool IsMeshOutdated() const override { return m_atlasGeneration != Font::Default().generation(); }

 private:
  template <class T>
  void ChangeFormat(T TextFormat::*field, T value) {
    TextFormat format = m_format;
    format.*field = value;
    SetFormat(format);
  }
  const ShapedText& shaped() const;

  std::string m_text;
  TextFormat m_format;
  mutable std::optional<ShapedText> m_shaped;
  int m_atlasGeneration = 0;
};

}  // namespace hueloom
