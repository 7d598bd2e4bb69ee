#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace hueloom::bake {

// The finished sound, at the recipe's length and loudness, or quieter where that would clip. The same recipe
// always gives the same samples. Throws BakeError for a recipe that cannot be played or is silent.
Stereo MixRecipe(const Recipe& recipe, const Instruments& instruments);

}  // namespace hueloom::bake
