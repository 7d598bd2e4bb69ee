/*
 * Turns input that is posted at any time into a picture that holds still for a frame. The Post
 * methods queue touch reports and gather wheel, keys and text in `posted`. BeginFrame ages the
 * touches of the last frame, applies queued reports in order until one has to wait, and moves
 * `posted` into `current`, which the getters read. Left Control takes neither path: it is a plain
 * flag that changes at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

struct TouchReport {
  TouchPhase phase;
  int id;
  Vec2 position;
};

struct Momentary {
  Vec2 wheel{0};
  std::vector<Key> keys;
  std::string text;
};

struct InputState {
  std::deque<TouchReport> reports;
  std::vector<Touch> touches;
  Vec2 pointer{0};
  bool isLeftControlHeld = false;
  Momentary posted;
  Momentary current;
};

InputState& State() {
  return Immortal<InputState>();
}

// False when the report must wait for the next frame, lest it hide a press or a release.
bool Apply(const TouchReport& report) {
  std::vector<Touch>& touches = State().touches;
  if (report.phase == TouchPhase::Canceled) {
    // The cancel stays at the head of the queue until each new touch has been seen as Began, and
    // holds back the reports behind it.
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : touches) {
      if (!touch.isOver()) touch.phase = TouchPhase::Canceled;
    }
    return true;
  }

  const auto touch = std::ranges::find(touches, report.id, &Touch::id);
  if (touch == touches.end()) {
    // Moved or Ended for an unknown finger adds no touch and only moves the pointer below.
    if (report.phase == TouchPhase::Began) {
      touches.push_back({.id = report.id,
                         .position = report.position,
                         .startPosition = report.position,
                         .startTime = Time::unscaledTime()});
    }
  } else if (touch->phase == TouchPhase::Began || touch->isOver()) {
    // Down, move and up posted together take two frames: the first shows Began while the move
    // waits, the second applies both and shows Ended with the move's delta.
    return false;
  } else {
    // Adds up over the reports of one frame: from x 10 to 14 and then 19 gives 4 + 5 = 9.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    if (report.phase == TouchPhase::Ended) {
      touch->phase = TouchPhase::Ended;
    } else if (touch->delta != Vec2(0)) {
      touch->phase = TouchPhase::Moved;
    }
  }
  State().pointer = report.position;
  return true;
}

}  // namespace

const std::vector<Touch>& Input::touches() {
  return State().touches;
}

const Touch* Input::FindTouch(int id) {
  const auto touch = std::ranges::find(touches(), id, &Touch::id);
  // Points into the touch list, so don't keep it past the next BeginFrame, which erases and adds
  // elements.
  return touch == touches().end() ? nullptr : &*touch;
}

Vec2 Input::pointerPosition() {
  return State().pointer;
}
Vec2 Input::wheel() {
  return State().current.wheel;
}
bool Input::isLeftControlHeld() {
  return State().isLeftControlHeld;
}

bool Input::WasPressed(Key key) {
  return std::ranges::count(State().current.keys, key) > 0;
}
const std::string& Input::typedText() {
  return State().current.text;
}

void Input::PostTouchDown(int id, Vec2 position) {
  State().reports.push_back({TouchPhase::Began, id, position});
}
void Input::PostTouchMove(int id, Vec2 position) {
  State().reports.push_back({TouchPhase::Moved, id, position});
}
void Input::PostTouchUp(int id, Vec2 position) {
  State().reports.push_back({TouchPhase::Ended, id, position});
}
void Input::PostCancelTouches() {
  State().reports.push_back({TouchPhase::Canceled, 0, Vec2(0)});
}
void Input::PostLeftControl(bool isHeld) {
  State().isLeftControlHeld = isHeld;
}

void Input::PostKey(Key key) {
  State().posted.keys.push_back(key);
}
void Input::PostText(const std::string& text) {
  State().posted.text += text;
}

void Input::PostWheel(Vec2 position, Vec2 notches) {
  PostTouchMove(kMouseFinger, position);
  State().posted.wheel += notches;
}

void Input::BeginFrame() {
  InputState& state = State();
  // Must come before the reset below, which would turn ended touches into Stationary ones that
  // never leave.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.isOver(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  while (!state.reports.empty() && Apply(state.reports.front())) state.reports.pop_front();
  // Leaves `posted` empty, so a key, text or wheel turn lasts for one frame.
  state.current = std::exchange(state.posted, {});
  // A finger that rests on the screen may still mean something as time passes (a long press).
  if (!state.touches.empty()) Frames::Next();
}

}  // namespace hueloom
