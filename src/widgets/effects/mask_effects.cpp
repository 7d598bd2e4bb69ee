/*
 * Turns the settings of the masking effects into material values. Each OnApply writes its own
 * effect's values, and the progress and fill effects also send their Placement, measured in the
 * root canvas's space. UIMask uses its window twice, once for the material and once to decide
 * which touches the graphic takes.
 */
#include "widgets/effects/mask_effects.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace hueloom {

void CircleImage::OnApply(Material& material) {
  material.SetFloat("_Radius", m_radius);
  material.SetFloat("_Smooth", m_smooth);
  material.SetFloat("_Inversion", m_inversion ? 1 : -1);
  material.SetFloat("_OffsetW", m_inversion ? 0 : 1);
}

void UIMask::SetColor(Color color) {
  if (Graphic* graphic = FindGraphic()) graphic->SetColor(color);
}

bool UIMask::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const {
  const Vec2 at = screenPoint / (eventCamera ? eventCamera->pixelSize() : Vec2(Screen::size()));
  const RectMaskInfo& window = m_RectMask;
  // The comparisons are strict, so a point exactly on the window's border still hits the graphic.
  // With the default window of 0 to 1, points strictly inside the screen pass through.
  return FullRaycastLocationValid ||
         !(window.left < at.x && at.x < window.right && window.down < at.y && at.y < window.up);
}

void UIMask::OnApply(Material& material) {
  material.SetVector("_RectMask", {m_RectMask.left, m_RectMask.right, m_RectMask.up, m_RectMask.down});
}

Vec4 UIProgressMask::Placement() const {
  const Canvas* above = m_Graphic->canvas();
  if (!above) return Vec4(0);
  // The lower corner goes in x and y, the upper one in z and w. Without a canvas there is no space
  // to measure in, and the result is all zeros.
  const Rect area = m_Graphic->rectTransform()->RectIn(above->rootCanvas()->transform());
  return Vec4(area.min(), area.max());
}

void UIProgressMask::OnApply(Material& material) {
  using enum DirectionType;
  const bool backwards = direction == Right_To_Left || direction == Top_To_Bottom;
  const bool sideways = direction == Left_To_Right || direction == Right_To_Left;
  // The shown span runs from start to end along the axis, and a backwards direction anchors it at
  // 1. A value of 0.3 gives 0 to 0.3 from left to right, but 0.7 to 1 from right to left.
  material.SetFloat("_StartValue", backwards ? 1 - m_Value : 0);
  material.SetFloat("_EndValue", backwards ? 1 : m_Value);
  material.SetVector("_Rect", Placement());
  material.SetKeyword("_DIRECTION_HORIZONTAL", sideways);
  material.SetKeyword("_DIRECTION_VERTICLE", !sideways);
}

void UIFillAmount::SetAmount(float start, float fill) {
  SetStartAmount(start);
  SetFillAmount(fill);
}

Vec4 UIFillAmount::Placement() const {
  if (!canvas()) return Vec4(0);
  // The transform's position is the pivot, about which the sector turns.
  return Vec4(canvas()->rootCanvas()->transform()->InverseTransformPoint(transform()->position()), 0);
}

void UIFillAmount::OnApply(Material& material) {
  material.SetFloat("_StartAmount", m_startAmount);
  material.SetFloat("_FillAmount", m_fillAmount);
  material.SetVector("_FillCenter", Placement());
}

void UIFillAmount_RoundCorner::SetRadius(float outer, float inner) {
  SetOuterRadius(outer);
  SetInnerRadius(inner);
}

void UIFillAmount_RoundCorner::OnApply(Material& material) {
  // Leaves room inside the rectangle for the soft edge.
  constexpr float kLargestRadius = 0.98f;
  UIFillAmount::OnApply(material);
  // Both radii shrink by the same factor, which keeps their ratio: 1 and 0.5 become 0.98 and 0.49.
  // The softness is passed on unscaled.
  material.SetFloat("_OuterRadius", m_outerRadius * kLargestRadius);
  material.SetFloat("_InnerRadius", m_innerRadius * kLargestRadius);
  material.SetFloat("_EPS", m_smooth);
}

}  // namespace hueloom
