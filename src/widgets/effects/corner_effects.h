#pragma once

#include "engine/ui/texture_size_adaptor.h"
#include "widgets/effects/color_effects.h"

// Lengths here are fractions of the rectangle's shorter side; a corner radius of 1 is fully round. For plain
// rounded corners Image and RawImage have a radius of their own, which needs no material and batches.
namespace hueloom {

// When enabled, only the corners that are set are rounded.
struct CornerPosInfo {
  bool enable = false;
  bool bottomLeft = true;
  bool topLeft = true;
  bool topRight = true;
  bool bottomRight = true;

  void WriteTo(Material& material) const;
  bool operator==(const CornerPosInfo&) const = default;
};

// What the two corner effects share: the corners, and a crop of the texture.
class UICornerEffect : public BaseUIShaderEffect, public ITextureSizeAdaptor {
 public:
  float cornerRadius() const { return m_cornerRadius; }
  void SetCornerRadius(float radius) { Store(m_cornerRadius, Clamp01(radius)); }
  float smooth() const { return m_smooth; }
  void SetSmooth(float smooth) { Store(m_smooth, Clamp01(smooth)); }
  const CornerPosInfo& cornerPosInfo() const { return m_cornerPosInfo; }
  void SetCornerPosInfo(const CornerPosInfo& corners) { Store(m_cornerPosInfo, corners); }

  // The scale in x and y, then the offset. A change too small to see is ignored.
  Vec4 GetTexSampleST() const { return m_TexSampleST; }
  void SetTexSampleST(Vec4 crop);

 protected:
  using BaseUIShaderEffect::BaseUIShaderEffect;

  void OnApply(Material& material) override;
  Vec4 Placement() const override;
  // Crops a texture to cover a box of that ratio of width to height.
  void CropToCover(int width, int height, float boxAspect, TextureSizeAdaptStyle style);

 private:
  float m_cornerRadius = 0.1f;
  float m_smooth = 0;
  CornerPosInfo m_cornerPosInfo;
  Vec4 m_TexSampleST{1, 1, 0, 0};
};

// Crops its texture to cover the rectangle.
class UICornerRadius_Rectangle final : public UICornerEffect {
 public:
  UICornerRadius_Rectangle() : UICornerEffect("Game/UI/UICornerRadius_Rectangle") {}

  void AdaptTextureSize(int width, int height, TextureSizeAdaptStyle style) override;
};

// Crops its texture to the middle square, and can add an outline, a circular mask and replaced colours.
class UICornerRadius final : public UICornerEffect, public IOtherColorReplacement {
 public:
  struct OutlineInfo {
    bool enable = false;
    float size = 0.05f;
    Color color = Color::Black();
  };
  // Paints what lies outside a circle, which reaches the corners at an amount of 1.
  struct CircleMaskInfo {
    bool enable = false;
    float amount = 0.5f;
    float smooth = 0.03f;
    Color color = Color::White();
  };

  // Further graphics that are given the same material.
  std::vector<Ref<Graphic>> applyToChildTargets;

  UICornerRadius() : UICornerEffect("Game/UI/UICornerRadius") {}

  // Insets the outline.
  float innerSize() const { return m_innerSize; }
  void SetInnerSize(float size) { Store(m_innerSize, Clamp(size, 0, 0.5f)); }
  const OutlineInfo& outline() const { return m_outline; }
  void SetOutline(const OutlineInfo& outline);
  const CircleMaskInfo& maskInfo() const { return m_maskInfo; }
  void SetMaskInfo(const CircleMaskInfo& mask);

  bool replacementEnable() const override { return m_colorReplacementInfo.enable; }
  void SetReplacementEnable(bool enable) override { Store(m_colorReplacementInfo.enable, enable); }
  Texture* colorReplacementTex() const override { return m_colorReplacementInfo.texture; }
  void SetColorReplacementTex(Texture* texture) override { Store(m_colorReplacementInfo.texture, texture); }

  void AdaptTextureSize(int width, int height, TextureSizeAdaptStyle style) override;

 private:
  void OnApply(Material& material) override;
  void OnDestroy() override;

  float m_innerSize = 0;
  OutlineInfo m_outline;
  CircleMaskInfo m_maskInfo;
  ColorReplacementInfo m_colorReplacementInfo;
};

}  // namespace hueloom
