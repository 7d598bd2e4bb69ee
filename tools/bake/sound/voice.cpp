#include "bake/sound/voice.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace hueloom::bake {
namespace {

// Gliding pitches are stepped this often, in samples: too fine to hear, and it keeps sines out of the loop.
constexpr size_t kBlock = 16;
// In radians a sample, 10.5 kHz. Nothing soft lies above it, and there the resonator would go out of tune.
constexpr double kHighestPitch = 1.5;
constexpr double kSilence = 1e-5;

// A state-variable filter. Struck and undamped it rings as a sine; damped and fed noise it is a band-pass.
void AddPartial(Signal& out, const Partial& partial, double frequency, double glide,
                std::minstd_rand& random) {
  double pitch = 2 * std::numbers::pi * frequency * partial.ratio / kSampleRate;
  const double pitchStep = std::exp2(glide / 12 * kBlock / out.size());
  double gain = GainOf(partial.level);
  const double gainStep = partial.decay > 0 ? GainOf(-60 / (partial.decay * kSampleRate)) : 1;

  const double damping = std::clamp(partial.width, 0.0, 0.7);
  // Makes a band about as loud as a sine, however wide or high it is.
  const double noiseGain = std::sqrt(12 * damping / pitch);
  double low = damping > 0 ? 0 : -1;
  double band = 0;

  for (size_t block = 0; block < out.size() && gain > kSilence && pitch < kHighestPitch; block += kBlock) {
    const double tuning = 2 * std::sin(pitch / 2);
    for (size_t i = block; i < std::min(block + kBlock, out.size()); ++i) {
      const double noise = damping > 0 ? (static_cast<double>(random()) / random.max() - 0.5) * noiseGain : 0;
      low += tuning * band;
      band += tuning * (noise - low - damping * band);
      out[i] = static_cast<float>(out[i] + band * gain);
      gain *= gainStep;
    }
    pitch *= pitchStep;
  }
}

}  // namespace

Signal PlayNote(const Instrument& instrument, double frequency, double seconds, unsigned seed) {
  const size_t attack = SamplesIn(instrument.attack);
  const size_t release = SamplesIn(instrument.release);
  Signal note(SamplesIn(seconds) + release);
  std::minstd_rand random(seed);
  for (const Partial& partial : instrument.partials) {
    AddPartial(note, partial, frequency, instrument.glide, random);
  }
  for (size_t i = 0; i < note.size(); ++i) {
    note[i] *= FadeIn(i, attack) * FadeIn(note.size() - 1 - i, release);
  }
  return note;
}

}  // namespace hueloom::bake
