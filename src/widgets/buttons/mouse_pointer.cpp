#include "widgets/buttons/mouse_pointer.h"

#include <utility>

#include "engine/tween/transform_tweens.h"

namespace hueloom {

void MousePointer::OnPointerDown(const PointerEventData&) {
  // A press that comes before the last one has sprung back must not take the shrunken scale for the true one.
  if (isAtRest()) orginalLocalScale = transform()->localScale();
  m_pressed = true;
  ScaleTo(orginalLocalScale * m_toScale);
}

void MousePointer::OnPointerExit(const PointerEventData& event) {
  OnPointerUp(event);
}

void MousePointer::OnPointerUp(const PointerEventData&) {
  if (std::exchange(m_pressed, false)) ScaleTo(orginalLocalScale);
}

void MousePointer::OnDisable() {
  if (!isAtRest()) transform()->SetLocalScale(orginalLocalScale);
  m_tween.Kill();
  m_pressed = false;
}

void MousePointer::ScaleTo(Vec3 scale) {
  m_tween.Kill();
  m_tween = TweenScale(transform(), scale, m_TweenTime).SetEase(Ease::Linear);
}

}  // namespace hueloom
