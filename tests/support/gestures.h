#pragma once

#include <string>

#include "engine/core/math.h"

// A player's hand, on whichever engine is running. Everything goes through real input and runs frames.
// Points are window pixels from the top left, as in a screenshot.
namespace hueloom::test {

// Between window pixels and the engine's screen pixels, either way.
Vec2 FlipY(Vec2 point);

void Press(Vec2 point, int finger = 0);
// At an even pace, from wherever the finger is.
void MoveTo(Vec2 point, double seconds, int finger = 0);
void Release(int finger = 0);

void Tap(Vec2 point);
// Lets go while still moving, so a quick one is a flick.
void Drag(Vec2 from, Vec2 to, double seconds);
// Positive steps turn the wheel away from the user.
void Wheel(Vec2 point, float steps);
void Back();

// Writes what the window shows as a PNG. Throws if that fails.
void Shot(const std::string& file);

}  // namespace hueloom::test
