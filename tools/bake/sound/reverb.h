#pragma once

#include "bake/sound/samples.h"

namespace hueloom::bake {

// In this time the echo falls by 60 dB.
constexpr double kReverbSeconds = 2.2;

// Adds the echo of a soft room, scaled by `amount`. The sound keeps its length, so leave room for the tail.
void AddReverb(Stereo& sound, double amount);

}  // namespace hueloom::bake
