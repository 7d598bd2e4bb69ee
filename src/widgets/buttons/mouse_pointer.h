#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"

namespace hueloom {

// Shrinks its object while a finger is on it. For what is not a Button; those shrink by themselves.
class MousePointer final : public Component,
                           public IPointerClickHandler,
                           public IPointerDownHandler,
                           public IPointerExitHandler,
                           public IPointerUpHandler {
 public:
  // As a factor of the scale at rest.
  float m_toScale = 0.95f;
  float m_TweenTime = 0.05f;

  void OnPointerClick(const PointerEventData&) override {}
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 private:
  void OnDisable() override;
  void ScaleTo(Vec3 scale);
  bool isAtRest() const { return !m_pressed && !m_tween.isActive(); }

  bool m_pressed = false;
  Vec3 orginalLocalScale{1};
  Tween m_tween;
};

}  // namespace hueloom
