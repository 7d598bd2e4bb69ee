#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace hueloom {

// A followed finger in one frame, in screen pixels.
struct TouchInfo {
  TouchInfo() = default;
  TouchInfo(Vec2 current, Vec2 previous, bool isFirst, Vec2 first);

  Vec2 currentPoint{0};
  Vec2 previousPoint{0};
  bool isFirstPoint = false;
  Vec2 firstPoint{0};
  bool isMoved = false;
};

// Follows one finger at a time: a begin in its first frame, a stay in each later one, and an end that carries
// the positions of the last stay. Disabling the component drops the finger without an end.
class TouchDetector : public Component {
 public:
  using TouchDelegate = Event<TouchInfo>;

  // A finger that goes down over the UI is never followed.
  bool ignoredOnUI = true;
  TouchDelegate onTouchBegin;
  TouchDelegate onTouchStay;
  TouchDelegate onTouchEnd;

  // The shared detector, which survives scene changes; null until CreateMain.
  static TouchDetector* main() { return s_main; }
  static void CreateMain();

  // Nothing while no finger is followed.
  std::optional<TouchInfo> GetTouchInfo() const;
  // Ignored from inside onTouchEnd.
  void ForceEndTouch();

 private:
  // Fingers come with events.
  void Update() override;
  void OnDisable() override { m_HasTouched = false; }
  void FollowFinger();
  void FindNewFinger();

  static inline Ref<TouchDetector> s_main;

  bool m_HasTouched = false;
  Touch m_currentTouch;
  bool m_IsFirstPos = true;
  Vec2 m_FirstPos{0};
  Vec2 m_PreviousPos{0};
  Vec2 m_CurrentPos{0};
  bool m_IsInCallingEnd = false;
};

}  // namespace hueloom
