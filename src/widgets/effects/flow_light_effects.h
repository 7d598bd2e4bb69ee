#pragma once

#include "engine/tween/curve.h"
#include "widgets/effects/corner_effects.h"

namespace hueloom {

// Sweeps a picture of light across a graphic, waits, and sweeps again.
class UIFlowLight final : public BaseUIShaderEffect {
 public:
  float m_ScrollSpeedX = 1;
  Curve m_ScrollCurve = Curve::Linear({{0, 0}, {1, 1}});
  Vec2 m_OffsetMinMax{-1, 1};  // In widths of the graphic.
  float m_ScrollWaitInterval = 0.5f;

  UIFlowLight() : BaseUIShaderEffect("Game/UI/UIFlowLight") {}

  void SetFlowLightTex(Texture* texture) { Store(m_FlowLightTex, texture); }
  void SetMultiplier(float multiplier) { Store(m_Multiplier, multiplier); }

 private:
  enum class State { Scroll, Wait };

  void OnApply(Material& material) override;
  // The sweep and the wait between sweeps step with the frames, which it asks for while it has a graphic to
  // light.
  void OnEnable() override;
  void Update() override;

  Ref<Texture> m_FlowLightTex;
  float m_Multiplier = 1;
  State m_State = State::Scroll;
  float m_SamplerFactor = 0;
  float m_WaitTimer = 0;
};

// One band of light, in widths of the graphic.
struct FlowLightLayerInfo {
  float offsetX = 0;
  float width = 0.05f;

  bool operator==(const FlowLightLayerInfo&) const = default;
};

// One or two slanted bands of light, which cross a graphic as the tween factor goes from 0 to 1.
class UIFlowLightBands : public BaseUIShaderEffect {
 public:
  float tweenFactor() const { return m_tweenFactor; }
  void SetTweenFactor(float factor) { Store(m_tweenFactor, factor); }
  // For an animation: writes the factor at once, without keeping it.
  void ChangeAmountFactor(float factor);
  Color color() const { return m_color; }
  void SetColor(Color color) { Store(m_color, color); }
  float rotateOffset() const { return m_rotateOffset; }
  void SetRotateOffset(float slant) { Store(m_rotateOffset, slant); }
  float smooth() const { return m_smooth; }
  void SetSmooth(float smooth) { Store(m_smooth, Clamp01(smooth)); }
  bool useLayer2() const { return m_useLayer2; }
  void SetUseLayer2(bool use) { Store(m_useLayer2, use); }
  void SetLayer1(FlowLightLayerInfo layer) { Store(m_layer1, layer); }
  void SetLayer2(FlowLightLayerInfo layer) { Store(m_layer2, layer); }

 protected:
  using BaseUIShaderEffect::BaseUIShaderEffect;
  void OnApply(Material& material) override;

 private:
  float m_tweenFactor = 0;
  Color m_color{1, 1, 1, 0.8f};
  float m_rotateOffset = 0.5f;
  float m_smooth = 0.03f;
  bool m_useLayer2 = false;
  FlowLightLayerInfo m_layer1;
  FlowLightLayerInfo m_layer2;
};

// Lights the graphic itself.
class UIFlowLightProcedural final : public UIFlowLightBands {
 public:
  UIFlowLightProcedural() : UIFlowLightBands("Game/UI/UIFlowLightProcedural") {}

  bool useBlendAdd() const { return m_useBlendAdd; }
  void SetUseBlendAdd(bool use) { Store(m_useBlendAdd, use); }

 private:
  void OnApply(Material& material) override;

  bool m_useBlendAdd = false;
};

// Draws only the light, within rounded corners: put its graphic over whatever is to shine.
class UIFlowLightProceduralOverlay final : public UIFlowLightBands {
 public:
  UIFlowLightProceduralOverlay() : UIFlowLightBands("Game/UI/UIFlowLightProceduralOverlay") {}

  float cornerRadius() const { return m_cornerRadius; }
  void SetCornerRadius(float radius) { Store(m_cornerRadius, Clamp01(radius)); }
  float cornerSmooth() const { return m_cornerSmooth; }
  void SetCornerSmooth(float smooth) { Store(m_cornerSmooth, Clamp01(smooth)); }
  float cornerInnerSize() const { return m_cornerInnerSize; }
  void SetCornerInnerSize(float size) { Store(m_cornerInnerSize, Clamp(size, 0, 0.5f)); }
  const CornerPosInfo& cornerPosInfo() const { return m_cornerPosInfo; }
  void SetCornerPosInfo(const CornerPosInfo& corners) { Store(m_cornerPosInfo, corners); }
  // Shows the rounded area instead of the light.
  void SetDebugCorner(bool on) { Store(m_DebugCorner, on); }

 private:
  void OnApply(Material& material) override;

  float m_cornerRadius = 0.1f;
  float m_cornerSmooth = 0;
  float m_cornerInnerSize = 0;
  CornerPosInfo m_cornerPosInfo;
  bool m_DebugCorner = false;
};

}  // namespace hueloom
