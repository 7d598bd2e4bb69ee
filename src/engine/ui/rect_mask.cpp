/*
 * Passes its object's rectangle down through the scope as a clip, and keeps a copy for rounded
 * masking.
 */
#include "engine/ui/rect_mask.h"

namespace hueloom {

void RectMask2D::ModifyScope(UiScope& scope) {
  m_canvasRect = TransformRect(scope.toCanvas, rectTransform()->rect());
  m_canvasRadius = std::min({m_cornerRadius * glm::length(Vec2(scope.toCanvas[0])), m_canvasRect.width / 2,
                             m_canvasRect.height / 2});
  // Nested masks can only narrow the clip, never widen it.
  scope.clip = scope.clip.value_or(m_canvasRect).Intersection(m_canvasRect);
  if (m_cornerRadius > 0) scope.roundedMask = this;
}

}  // namespace hueloom
