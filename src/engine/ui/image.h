#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rounded_rect.h"

namespace hueloom {

struct BoxShadow {
  Color color = Color::Clear();
  Vec2 offset{0};
  float blur = 0;

  bool operator==(const BoxShadow&) const = default;
};

// A tinted sprite or, without one, a box of plain colour: square, rounded, a pill, a circle or a ring.
// A sprite that has a border is sliced: its corners keep their size.
class Image : public Graphic {
 public:
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Sprite* sprite() const { return m_sprite; }
  void SetSprite(Sprite* sprite);
  // By its name in the atlas.
  void SetSprite(std::string_view name);
  // Fits the sprite inside the rectangle instead of stretching it.
  void SetPreserveAspect(bool on) { ChangeMesh(m_preserveAspect, on); }
  // Makes the rectangle as large as the sprite, a unit to a texel.
  void SetNativeSize();

  void SetCornerRadius(float radius) { SetCornerRadii(Vec4(radius)); }
  // Bottom left, top left, top right, bottom right.
  void SetCornerRadii(Vec4 radii) { ChangeMesh(m_radii, radii); }
  // Above 0: draws only the outline, this wide.
  void SetStroke(float width) { ChangeMesh(m_stroke, width); }
  // For a box without a sprite.
  void SetShadow(const BoxShadow& shadow) { ChangeMesh(m_shadow, shadow); }

  // The share that is drawn: from the left, from the bottom, or clockwise from the top, unless reversed.
  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { ChangeMesh(m_fillAmount, Clamp01(amount)); }
  void SetFillMethod(FillMethod method, bool reversed = false);
  // For a box of plain colour whose own rectangle is the filled part of a bar, from the start that the fill
  // method names: shorter than its round ends, it is cut from the shortest bar that has them, so that it
  // stays inside its track, instead of having its corners squeezed.
  void SetCutFromBar(bool on) { ChangeMesh(m_cutFromBar, on); }

  Texture* mainTexture() const override { return m_sprite ? m_sprite->texture() : nullptr; }
  UiShading shading() const override;
  Rect opaqueRect() const override;

 protected:
  // The sprite's page, while enabled.
  bool holdsTexture() const override { return true; }
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  bool isShaped() const { return m_radii != Vec4(0) || m_stroke > 0 || hasShadow(); }
  bool hasShadow() const { return !m_sprite && m_shadow.color.a > 0; }
  bool isSliced() const { return m_sprite && m_sprite->border() != Vec4(0); }
  Rect DrawnArea() const;
  Rect FilledPart(const Rect& area) const;
  Rect ShortenedPart(const Rect& area) const;
  void AddShadow(VertexHelper& mesh, const Rect& area) const;
  void AddSlices(VertexHelper& mesh, const Rect& area) const;
  void ClipToFill(VertexHelper& mesh, const Rect& area) const;

  Ref<Sprite> m_sprite;
  bool m_preserveAspect = false;
  Vec4 m_radii{0};
  float m_stroke = 0;
  BoxShadow m_shadow;
  float m_fillAmount = 1;
  FillMethod m_fillMethod = FillMethod::Horizontal;
  bool m_fillReversed = false;
  bool m_cutFromBar = false;
};

}  // namespace hueloom
