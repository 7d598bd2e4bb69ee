/*
 * Hands the settings of the light effects to their materials and moves the sweep of UIFlowLight.
 * OnApply writes the stored settings, while Update alternates between a scroll and a wait and
 * writes only the offset. The band effects let UIFlowLightBands::OnApply write the shared values
 * first, then add their own.
 */
#include "widgets/effects/flow_light_effects.h"

#include "engine/core/frames.h"
#include "engine/core/time.h"

namespace hueloom {

void UIFlowLight::OnApply(Material& material) {
  material.SetTexture("_FlowLightTex", m_FlowLightTex);
  material.SetFloat("_FlowLightMultiplier", m_Multiplier);
}

void UIFlowLight::OnEnable() {
  BaseUIShaderEffect::OnEnable();
  Frames::Next();
}

void UIFlowLight::Update() {
  // Returning here asks for no further frame, so the stepping lapses until something asks again,
  // as OnEnable does.
  if (!material() || !m_Graphic) return;
  Frames::Next();
  if (m_State == State::Wait) {
    m_WaitTimer += Time::deltaTime();
    if (m_WaitTimer < m_ScrollWaitInterval) return;
    m_State = State::Scroll;
    m_WaitTimer = 0;
    return;
  }

  m_SamplerFactor += m_ScrollSpeedX * Time::deltaTime();
  // The sweep ends at the curve's duration, or at 1 for an empty curve; at a speed of 1, a limit
  // of 1 takes one second. The step that passes the limit writes no offset, so the wait holds the
  // last one written.
  if (m_SamplerFactor > (m_ScrollCurve.empty() ? 1 : m_ScrollCurve.duration())) {
    m_State = State::Wait;
    m_SamplerFactor = 0;
    return;
  }
  material()->SetFloat("_OffsetX",
                       Lerp(m_OffsetMinMax.x, m_OffsetMinMax.y, m_ScrollCurve.Evaluate(m_SamplerFactor)));
}

// Leaves m_tweenFactor alone, so the next OnApply puts the stored factor back.
void UIFlowLightBands::ChangeAmountFactor(float factor) {
  if (material() && m_Graphic) material()->SetFloat("_FlowLightTweenFactor", factor);
}

void UIFlowLightBands::OnApply(Material& material) {
  material.SetFloat("_FlowLightTweenFactor", m_tweenFactor);
  material.SetColor("_FlowLightColor", m_color);
  material.SetFloat("_FlowLightRotateOffset", m_rotateOffset);
  material.SetFloat("_FlowLightSmooth", m_smooth);
  material.SetFloat("_FlowLightOffsetX_1", m_layer1.offsetX);
  material.SetFloat("_FlowLightWidth_1", m_layer1.width);
  material.SetKeyword("USE_LAYER2", m_useLayer2);
  material.SetFloat("_FlowLightOffsetX_2", m_layer2.offsetX);
  material.SetFloat("_FlowLightWidth_2", m_layer2.width);
}

void UIFlowLightProcedural::OnApply(Material& material) {
  UIFlowLightBands::OnApply(material);
  material.SetKeyword("USE_BLEND_ADD", m_useBlendAdd);
}

void UIFlowLightProceduralOverlay::OnApply(Material& material) {
  UIFlowLightBands::OnApply(material);
  material.SetFloat("_CornerRadius", m_cornerRadius);
  material.SetFloat("_CornerSmooth", m_cornerSmooth);
  material.SetFloat("_InnerSize", m_cornerInnerSize);
  m_cornerPosInfo.WriteTo(material);
  material.SetKeyword("DEBUG_CORNER", m_DebugCorner);
}

}  // namespace hueloom
