#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace hueloom {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in this frame. Positions are screen pixels from the bottom left.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 startPosition{0};
  double startTime = 0;  // Time::unscaledTime.

  bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Escape is the phone's back key. The mouse's right button is no finger, so it counts as a key.
enum class Key { Back, Enter, Backspace, Tab, Left, Right, Up, Down, Console, RightButton };

// This frame's input. The mouse, while its button is held, is the finger kMouseFinger.
// A finger shows each of Began and Ended for one frame, however briefly it touched. Main thread only.
struct Input {
  static constexpr int kMouseFinger = 0;

  // In order of arrival.
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  static const Touch* FindTouch(int id);

  // Where the mouse hovers, or the last finger was.
  static Vec2 pointerPosition();
  // Notches turned in this frame; y is positive away from the user.
  static Vec2 wheel();
  static bool WasPressed(Key key);
  static bool isLeftControlHeld();
  static const std::string& typedText();

  // Called by the platform or a test at any time; they show from the next frame.
  static void PostTouchDown(int id, Vec2 position);
  static void PostTouchMove(int id, Vec2 position);  // For a finger that is not down: hovering.
  static void PostTouchUp(int id, Vec2 position);
  static void PostCancelTouches();
  static void PostWheel(Vec2 position, Vec2 notches);
  static void PostKey(Key key);
  static void PostLeftControl(bool isHeld);
  static void PostText(const std::string& text);

  // Called by the frame loop.
  static void BeginFrame();
};

}  // namespace hueloom
