/*
 * Copies the settings of the colour effects into their materials' shader properties. The setters
 * only store a value and mark the effect dirty; OnApply writes them all together later.
 */
#include "widgets/effects/color_effects.h"

namespace hueloom {

void UIToColor::OnApply(Material& material) {
  material.SetColor("_ToColor", m_TargetColor);
  material.SetFloat("_ToColorAmount", m_Amount);
}

void UIHSV::OnApply(Material& material) {
  material.SetFloat("_H", m_color.H);
  material.SetFloat("_S", m_color.S);
  material.SetFloat("_V", m_color.V);
  material.SetFloat("_ColorAddition", m_color.colorAddition);
}

void UIDiffuseOverlay::OnApply(Material& material) {
  material.SetTexture("_OverlayTex", m_overlayTex);
  material.SetVector("_CenterPos", Vec4(m_centerNormalizedPos, 0, 0));
  material.SetFloat("_Amount", m_amount);
}

void ColorReplacementInfo::WriteTo(Material& material) const {
  // While disabled, the material keeps its former texture, which the keyword leaves unused.
  if (enable) material.SetTexture("_ColorReplacementTex", texture);
  material.SetKeyword("USE_COLOR_REPLACEMENT", enable);
}

void UIColorReplacement::SetReplacementEnable(bool enable) {
  // The other component then holds the setting, and m_info stays as it was.
  if (other()) return other()->SetReplacementEnable(enable);
  Store(m_info.enable, enable);
}

void UIColorReplacement::SetColorReplacementTex(Texture* texture) {
  if (other()) return other()->SetColorReplacementTex(texture);
  Store(m_info.texture, texture);
}

}  // namespace hueloom
