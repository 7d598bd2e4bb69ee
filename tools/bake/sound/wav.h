#pragma once

#include "bake/sound/samples.h"
#include "engine/core/bytes.h"

namespace hueloom::bake {

// A WAV file of 16-bit samples: the format that the game mixes in, so loading converts nothing.
Bytes EncodeWav(const Stereo& sound);

}  // namespace hueloom::bake
