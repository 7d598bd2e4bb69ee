#pragma once

#include "widgets/effects/base_ui_shader_effect.h"

namespace hueloom {

// Shows a disc of a graphic, or all but that disc. Lengths are fractions of the rectangle.
class CircleImage final : public BaseUIShaderEffect {
 public:
  CircleImage() : BaseUIShaderEffect("UI/Circle") {}

  float radius() const { return m_radius; }
  void SetRadius(float radius) { Store(m_radius, Clamp(radius, 0, 0.708f)); }
  float smooth() const { return m_smooth; }
  void SetSmooth(float smooth) { Store(m_smooth, Clamp(smooth, 0, 0.01f)); }
  void SetInversion(bool inverted) { Store(m_inversion, inverted); }

 private:
  void OnApply(Material& material) override;

  float m_radius = 0.495f;
  float m_smooth = 0.005f;
  bool m_inversion = false;
};

// Cuts a window out of a graphic, through which touches also pass.
class UIMask final : public BaseUIShaderEffect, public ICanvasRaycastFilter {
 public:
  // In fractions of the screen.
  struct RectMaskInfo {
    float left = 0;
    float right = 1;
    float up = 1;
    float down = 0;

    bool operator==(const RectMaskInfo&) const = default;
  };

  // On: the window takes touches too.
  bool FullRaycastLocationValid = false;

  UIMask() : BaseUIShaderEffect("Game/UI/UIMask") {}

  void SetRectMask(const RectMaskInfo& window) { Store(m_RectMask, window); }
  // The graphic's.
  Color color() const { return FindGraphic() ? FindGraphic()->color() : Color::Clear(); }
  void SetColor(Color color);
  float alpha() const { return color().a; }
  void SetAlpha(float alpha) { SetColor(color().WithAlpha(Clamp01(alpha))); }

  bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;

 private:
  void OnApply(Material& material) override;

  RectMaskInfo m_RectMask;
};

// Shows a share of `foreground`, from one of its edges.
class UIProgressMask final : public BaseUIShaderEffect {
 public:
  enum class DirectionType { Left_To_Right, Right_To_Left, Bottom_To_Top, Top_To_Bottom };

  // Set both in the template.
  Ref<Graphic> foreground;
  DirectionType direction = DirectionType::Left_To_Right;

  UIProgressMask() : BaseUIShaderEffect("Game/UI/UIProgressMask") {}

  float value() const { return m_Value; }
  void SetValue(float value) { Store(m_Value, value); }

 private:
  Graphic* FindGraphic() const override { return foreground; }
  Vec4 Placement() const override;
  void OnApply(Material& material) override;

  float m_Value = 1;
};

// Shows a sector of a graphic about its pivot. Amounts are turns, clockwise from the top.
class UIFillAmount : public BaseUIShaderEffect {
 public:
  UIFillAmount() : BaseUIShaderEffect("Game/UI/FillAmount", "UIFillAmount") {}

  float startAmount() const { return m_startAmount; }
  void SetStartAmount(float start) { Store(m_startAmount, Clamp01(start)); }
  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float fill) { Store(m_fillAmount, Clamp01(fill)); }
  void SetAmount(float start, float fill);

 protected:
  using BaseUIShaderEffect::BaseUIShaderEffect;
  Vec4 Placement() const override;
  void OnApply(Material& material) override;

 private:
  float m_startAmount = 0;
  float m_fillAmount = 1;
};

// The same as an arc of a ring with round ends. Radii are fractions of half the graphic's width.
class UIFillAmount_RoundCorner final : public UIFillAmount {
 public:
  UIFillAmount_RoundCorner() : UIFillAmount("Game/UI/FillAmount_RoundCorner") {}

  float outerRadius() const { return m_outerRadius; }
  void SetOuterRadius(float radius) { Store(m_outerRadius, Clamp01(radius)); }
  float innerRadius() const { return m_innerRadius; }
  void SetInnerRadius(float radius) { Store(m_innerRadius, Clamp01(radius)); }
  void SetRadius(float outer, float inner);
  void SetSmooth(float smooth) { Store(m_smooth, smooth); }

 private:
  void OnApply(Material& material) override;

  float m_outerRadius = 1;
  float m_innerRadius = 1;
  float m_smooth = 0.02f;
};

}  // namespace hueloom
