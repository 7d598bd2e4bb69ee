#pragma once

#include "widgets/effects/base_ui_shader_effect.h"

namespace hueloom {

// Blends a graphic towards one colour.
class UIToColor final : public BaseUIShaderEffect {
 public:
  UIToColor() : BaseUIShaderEffect("Game/UI/UIToColor") {}

  float amount() const { return m_Amount; }
  void SetAmount(float amount) { Store(m_Amount, amount); }
  Color targetColor() const { return m_TargetColor; }
  void SetTargetColor(Color color) { Store(m_TargetColor, color); }

 private:
  void OnApply(Material& material) override;

  float m_Amount = 0;
  Color m_TargetColor = Color::White();
};

// Turns of hue, factors of saturation and value, and light added. As it starts, it changes nothing.
struct HSVColor {
  float H = 1;
  float S = 1;
  float V = 1;
  float colorAddition = 0;

  bool operator==(const HSVColor&) const = default;
};

class UIHSV final : public BaseUIShaderEffect {
 public:
  UIHSV() : BaseUIShaderEffect("Game/UI/UIHSV") {}

  float hue() const { return m_color.H; }
  void SetHue(float hue) { Store(m_color.H, Clamp01(hue)); }
  float saturation() const { return m_color.S; }
  void SetSaturation(float saturation) { Store(m_color.S, Clamp01(saturation)); }
  float value() const { return m_color.V; }
  void SetValue(float value) { Store(m_color.V, Clamp01(value)); }
  float colorAddition() const { return m_color.colorAddition; }
  void SetColorAddition(float addition) { Store(m_color.colorAddition, Clamp01(addition)); }
  // Not clamped.
  const HSVColor& hsvColor() const { return m_color; }
  void SetHsvColor(const HSVColor& color) { Store(m_color, color); }

 private:
  void OnApply(Material& material) override;

  HSVColor m_color;
};

// Spreads a second picture over a graphic from a point.
class UIDiffuseOverlay final : public BaseUIShaderEffect {
 public:
  UIDiffuseOverlay() : BaseUIShaderEffect("Game/UI/UIDiffuseOverlay") {}

  Texture* overlayTex() const { return m_overlayTex; }
  void SetOverlayTex(Texture* texture) { Store(m_overlayTex, texture); }
  float amount() const { return m_amount; }
  void SetAmount(float amount) { Store(m_amount, amount); }
  void SetCenterNormalizedPos(Vec2 center) { Store(m_centerNormalizedPos, center); }

 private:
  void OnApply(Material& material) override;

  Ref<Texture> m_overlayTex;
  Vec2 m_centerNormalizedPos{0.5f};
  float m_amount = 0;
};

// Recolours by luminance, through a ramp that runs from dark at the left to light at the right.
struct ColorReplacementInfo {
  bool enable = false;
  Ref<Texture> texture;

  void WriteTo(Material& material) const;
};

// An effect whose own material can replace colours.
class IOtherColorReplacement {
 public:
  virtual ~IOtherColorReplacement() = default;
  virtual bool replacementEnable() const = 0;
  virtual void SetReplacementEnable(bool enable) = 0;
  virtual Texture* colorReplacementTex() const = 0;
  virtual void SetColorReplacementTex(Texture* texture) = 0;
};

// Beside an IOtherColorReplacement it makes no material, and its settings are that component's.
class UIColorReplacement final : public BaseUIShaderEffect {
 public:
  UIColorReplacement() : BaseUIShaderEffect("Game/UI/UIColorReplacement") {}

  bool replacementEnable() const { return other() ? other()->replacementEnable() : m_info.enable; }
  void SetReplacementEnable(bool enable);
  Texture* colorReplacementTex() const {
    return other() ? other()->colorReplacementTex() : m_info.texture.get();
  }
  void SetColorReplacementTex(Texture* texture);

 private:
  IOtherColorReplacement* other() const { return GetComponent<IOtherColorReplacement>(); }
  bool CanCreateNewMaterial() const override { return !other(); }
  void OnApply(Material& material) override { m_info.WriteTo(material); }

  ColorReplacementInfo m_info{true, nullptr};
};

}  // namespace hueloom
