/*
 * Reduces the input's touches to one followed finger and raises its events. Update first moves the
 * current finger, which may end it, then looks for a new one if none is left, and finally raises
 * begin or stay. The position fields count only while m_HasTouched is set.
 */
#include "framework/touch/touch_detector.h"

#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace hueloom {

TouchInfo::TouchInfo(Vec2 current, Vec2 previous, bool isFirst, Vec2 first)
    : currentPoint(current), previousPoint(previous), isFirstPoint(isFirst), firstPoint(first) {
  constexpr float kLeastSquaredMove = 0.001f;
  const Vec2 move = current - previous;
  // The squared limit equals about 0.032 pixels: a move of 0.03 gives 0.0009 and is ignored, one
  // of 0.04 gives 0.0016 and counts.
  isMoved = !isFirst && glm::dot(move, move) > kLeastSquaredMove;
}

void TouchDetector::CreateMain() {
  if (s_main) return;
  SceneObject* const object = SceneObject::Create("[TouchDetector]");
  World::KeepAcrossScenes(object);
  s_main = object->AddComponent<TouchDetector>();
}

std::optional<TouchInfo> TouchDetector::GetTouchInfo() const {
  if (!m_HasTouched) return std::nullopt;
  return TouchInfo(m_CurrentPos, m_PreviousPos, m_IsFirstPos, m_FirstPos);
}

void TouchDetector::ForceEndTouch() {
  if (!m_HasTouched || m_IsInCallingEnd) return;
  m_IsInCallingEnd = true;
  // m_HasTouched stays set during the event, because GetTouchInfo would otherwise be empty when
  // dereferenced here. The other flag stops a handler from ending the touch again.
  Guarded("onTouchEnd", [this] { onTouchEnd.Raise(*GetTouchInfo()); });
  m_IsInCallingEnd = false;
  m_HasTouched = false;
}

void TouchDetector::Update() {
  if (m_HasTouched) FollowFinger();
  // A finger that ended just above can be replaced at once, so one frame may raise an end and then
  // a begin. The enabled check matters because an end handler may have disabled the component.
  if (!m_HasTouched && isActiveAndEnabled()) FindNewFinger();
  if (const std::optional<TouchInfo> info = GetTouchInfo()) {
    (info->isFirstPoint ? onTouchBegin : onTouchStay).Raise(*info);
  }
}

void TouchDetector::FollowFinger() {
  const Touch* const touch = Input::FindTouch(m_currentTouch.id);
  if (!touch || touch->isOver()) return ForceEndTouch();
  m_currentTouch = *touch;
  m_IsFirstPos = false;
  // From (10, 10) to a touch at (14, 10), the previous point becomes (10, 10) and the current one
  // (14, 10).
  m_PreviousPos = std::exchange(m_CurrentPos, touch->position);
}

void TouchDetector::FindNewFinger() {
  const auto found = std::ranges::find_if(Input::touches(), [this](const Touch& touch) {
    // Only a finger in its first phase qualifies, so one that went down while another was followed
    // is not picked up later.
    return touch.phase == TouchPhase::Began && !(ignoredOnUI && EventSystem::IsPointerOverUi(touch.id));
  });
  if (found == Input::touches().end()) return;
  m_HasTouched = true;
  m_currentTouch = *found;
  m_IsFirstPos = true;
  m_FirstPos = m_PreviousPos = m_CurrentPos = found->position;
}

}  // namespace hueloom
