#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace hueloom {

// Hands one event to Input or Application. `windowSize` is in the units of SDL's mouse positions, which
// on a dense display are larger than pixels.
void DispatchSdlEvent(const SDL_Event& event, Vec2 windowSize);

}  // namespace hueloom
