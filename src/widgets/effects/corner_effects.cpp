/*
 * Writes rounded corners, texture crop, outline and circle mask into a material, and works out the
 * crop that lets a picture fill its box undistorted. The shape's aspect serves as the placement,
 * so resizing the object makes the base class apply the effect again.
 */
#include "widgets/effects/corner_effects.h"

namespace hueloom {

void CornerPosInfo::WriteTo(Material& material) const {
  material.SetKeyword("USE_CORNER_MASK", enable);
  if (enable) material.SetVector("_CornerMaskValue", Vec4(bottomLeft, topLeft, topRight, bottomRight));
}

void UICornerEffect::SetTexSampleST(Vec4 crop) {
  const Vec4 change = crop - m_TexSampleST;
  // Ignores a change shorter than 1e-5, such as rounding when the same crop is computed again, so
  // that it does not cause another write.
  if (glm::dot(change, change) >= 1e-10f) Store(m_TexSampleST, crop);
}

Vec4 UICornerEffect::Placement() const {
  const Vec2 size = Vec2(transform()->lossyScale()) * rectTransform()->size();
  // The guards avoid dividing by zero. A box of 200 by 100 gives 2 and 0.5.
  const float aspect = size.y == 0 ? 1 : size.x / size.y;
  return {aspect, aspect == 0 ? 0 : 1 / aspect, 1, 1};
}

void UICornerEffect::OnApply(Material& material) {
  material.SetFloat("_CornerRadius", m_cornerRadius);
  material.SetFloat("_CornerSmooth", m_smooth);
  material.SetVector("_Aspect", Placement());
  material.SetVector("_TexSampleST", m_TexSampleST);
  m_cornerPosInfo.WriteTo(material);
}

void UICornerEffect::CropToCover(int width, int height, float boxAspect, TextureSizeAdaptStyle style) {
  if (width == 0 || height == 0 || boxAspect == 0) return SetTexSampleST({1, 1, 0, 0});
  const float aspect = static_cast<float>(width) / height;
  // The two ratios are reciprocals, so at most one axis is cut. A picture of 400 by 200 in a
  // square box gets the scale (0.5, 1) and the offset (0.25, 0), which is its middle half.
  const Vec2 scale = glm::min(Vec2(boxAspect / aspect, aspect / boxAspect), Vec2(1));
  // Of what is cut off, the share below the crop; in the order of TextureSizeAdaptStyle.
  constexpr float kShareBelow[] = {0.5f, 1, 0};
  SetTexSampleST(Vec4(scale, (1.0f - scale) * Vec2(0.5f, kShareBelow[static_cast<int>(style)])));
}

void UICornerRadius_Rectangle::AdaptTextureSize(int width, int height, TextureSizeAdaptStyle style) {
  const Vec2 size = rectTransform()->size();
  CropToCover(width, height, size.y == 0 ? 0 : size.x / size.y, style);
}

void UICornerRadius::AdaptTextureSize(int width, int height, TextureSizeAdaptStyle) {
  // Treats the box as square whatever the object's size, and ignores the style.
  CropToCover(width, height, 1, TextureSizeAdaptStyle::Center);
}

void UICornerRadius::SetOutline(const OutlineInfo& outline) {
  m_outline = {outline.enable, Clamp01(outline.size), outline.color};
  MarkDirty();
}

void UICornerRadius::SetMaskInfo(const CircleMaskInfo& mask) {
  m_maskInfo = {mask.enable, Clamp01(mask.amount), Clamp01(mask.smooth), mask.color};
  MarkDirty();
}

void UICornerRadius::OnApply(Material& material) {
  // Repeated with each write, so a target added later gets the material the next time the effect
  // is applied.
  for (Graphic* target : applyToChildTargets) {
    if (target) target->SetMaterial(&material);
  }
  UICornerEffect::OnApply(material);
  material.SetFloat("_InnerSize", m_innerSize);

  material.SetKeyword("USE_OUTLINE", m_outline.enable);
  material.SetFloat("_OutlineSize", m_outline.size);
  material.SetColor("_OutlineColor", m_outline.color);

  material.SetKeyword("USE_CIRCLE_MASK", m_maskInfo.enable);
  material.SetFloat("_MaskAmount", m_maskInfo.amount);
  material.SetFloat("_MaskSmooth", m_maskInfo.smooth);
  material.SetColor("_MaskColor", m_maskInfo.color);

  m_colorReplacementInfo.WriteTo(material);
}

void UICornerRadius::OnDestroy() {
  // Has to come before the base class destroys the material that these targets share.
  for (Graphic* target : applyToChildTargets) TakeMaterialFrom(target);
  UICornerEffect::OnDestroy();
}

}  // namespace hueloom
