/*
 * Turns gestures into posted touches, wheel turns and keys, each followed by at least one frame so
 * that the game takes it in. Points come in as window pixels and are flipped on their way to
 * `Input`.
 */
#include "support/gestures.h"

#include <stdexcept>

#include "engine/codec/image.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/render_loop.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

// Already in the engine's screen pixels, so callers must not flip it. A finger that is not down
// falls back to the pointer's position.
Vec2 PositionOf(int finger) {
  const Touch* const touch = Input::FindTouch(finger);
  return touch ? touch->position : Input::pointerPosition();
}

}  // namespace

// Its own inverse: at height 1152, y 100 becomes 1052, and 1052 becomes 100.
Vec2 FlipY(Vec2 point) {
  return {point.x, static_cast<float>(Screen::height()) - point.y};
}

void Press(Vec2 point, int finger) {
  Input::PostTouchDown(finger, FlipY(point));
  RunFrames();
}

void MoveTo(Vec2 point, double seconds, int finger) {
  const Vec2 from = PositionOf(finger);
  // At least one frame, so a move of 0 seconds still arrives; 0.1 s makes 6.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::PostTouchMove(finger, Lerp(from, FlipY(point), static_cast<float>(frame) / frames));
    RunFrames();
  }
}

void Release(int finger) {
  Input::PostTouchUp(finger, PositionOf(finger));
  RunFrames();
}

void Tap(Vec2 point) {
  Press(point);
  RunFrames(2);
  Release();
}

void Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Wheel(Vec2 point, float steps) {
  Input::PostWheel(FlipY(point), {0, steps});
  RunFrames();
}

void Back() {
  Input::PostKey(Key::Back);
  RunFrames();
}

void Shot(const std::string& file) {
  const WriteResult written = WriteFileSafely(file, EncodePng(RenderLoop::Screenshot()));
  if (!written) throw std::runtime_error("cannot write " + file + ": " + written.message());
}

}  // namespace hueloom::test
