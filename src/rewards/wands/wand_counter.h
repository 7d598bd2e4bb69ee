#pragma once

#include <string>

#include "engine/kit/node.h"

namespace hueloom {

// The shown wand count, as counters print it: 99 at most.
std::string ShownWandsText();

// A white pill with a wand and a number; bind its Text.
kit::Node WandCounter();

// The red point, for a counter's corner, that says a free wand is waiting. Hidden until shown.
kit::Node FreeWandPoint();

}  // namespace hueloom
