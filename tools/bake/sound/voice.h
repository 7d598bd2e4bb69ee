#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace hueloom::bake {

// One note, held for `seconds` and then released. It begins and ends in silence. `seed` picks its noise.
Signal PlayNote(const Instrument& instrument, double frequency, double seconds, unsigned seed);

}  // namespace hueloom::bake
