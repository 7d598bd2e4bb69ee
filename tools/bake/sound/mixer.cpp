/*
 * Mixes a recipe's tracks into one stereo sound of exactly the requested length. Notes and echo
 * may first run past the end; that tail is then either folded back to the start of a loop or cut
 * off after a fade. The echo has to come before this step so that its tail is treated likewise,
 * and the level is set last, on the samples that remain.
 */
#include "bake/sound/mixer.h"

#include <algorithm>
#include <numbers>

#include "bake/bake_error.h"
#include "bake/sound/reverb.h"
#include "bake/sound/voice.h"

namespace hueloom::bake {
namespace {

constexpr double kMaxSeconds = 600;
constexpr double kLoudnessWindow = 0.1;
// In decibels: headroom for the music and an effect to sound together.
constexpr double kPeakCeiling = -3;
// The share of an effect's length over which its tail is faded out.
constexpr double kFadeOutShare = 0.3;

void Extend(Stereo& sound, size_t length) {
  for (Signal& channel : sound) channel.resize(std::max(channel.size(), length));
}

void AddTrack(Stereo& sound, const Track& track, const Instrument& instrument) {
  // Keeps the power constant across the stereo field: the centre gives both sides a gain of 0.71,
  // full left gives 1 and 0.
  const double angle = (std::clamp(track.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
  const std::array gains = {GainOf(track.level) * std::cos(angle), GainOf(track.level) * std::sin(angle)};
  for (const Note& note : ParseScore(track.notes)) {
    const size_t first = SamplesIn(track.start + note.firstStep * track.step);
    // The start position seeds the noise, so it is repeatable yet varies along the track; the
    // notes of a chord share a seed.
    const Signal voice = PlayNote(instrument, note.frequency, note.steps * track.step, first + 1);
    Extend(sound, first + voice.size());
    for (size_t side = 0; side < sound.size(); ++side) {
      for (size_t i = 0; i < voice.size(); ++i) {
        float& sample = sound[side][first + i];
        sample = static_cast<float>(sample + voice[i] * gains[side]);
      }
    }
  }
}

void FoldIntoLoop(Signal& channel, size_t length) {
  // A tail longer than the loop wraps repeatedly: with a length of 100, sample 250 is added to
  // sample 50. `length` must not be zero.
  for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
}

void FadeOutAt(Signal& channel, size_t length) {
  // Of 1000 samples, about the last 300 are faded, and sample 999 becomes 0.
  for (size_t i = 0; i < length; ++i)
    channel[i] *= FadeIn(length - 1 - i, static_cast<size_t>(length * kFadeOutShare));
}

void Normalise(Stereo& sound, double loudness) {
  const size_t window = SamplesIn(kLoudnessWindow);
  const auto power = [&](size_t i) { return (std::pow(sound[0][i], 2) + std::pow(sound[1][i], 2)) / 2; };
  double energy = 0;
  double mostEnergy = 0;
  float peak = 0;
  for (size_t i = 0; i < sound[0].size(); ++i) {
    // A running sum over the last 4410 samples: the newest enters and the one that drops out is
    // subtracted.
    energy += power(i) - (i >= window ? power(i - window) : 0);
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max({peak, std::abs(sound[0][i]), std::abs(sound[1][i])});
  }
  if (peak < GainOf(-90)) throw BakeError("the sound is silent");

  // The smaller gain wins. At a loudness of -18, a loudest window of 0.05 RMS asks for 2.52, but a
  // peak of 0.5 allows only 1.42. Both channels share it, which preserves the panning.
  const double gain =
      std::min(GainOf(loudness) / std::sqrt(mostEnergy / window), GainOf(kPeakCeiling) / peak);
  for (Signal& channel : sound) {
    for (float& sample : channel) sample = static_cast<float>(sample * gain);
  }
}

}  // namespace

Stereo MixRecipe(const Recipe& recipe, const Instruments& instruments) {
  const size_t length = SamplesIn(recipe.length);
  if (length == 0 || recipe.length > kMaxSeconds)
    throw BakeError("the length is missing or over ten minutes");

  Stereo sound;
  Extend(sound, length);
  for (const Track& track : recipe.tracks) {
    const auto instrument = instruments.find(track.instrument);
    if (instrument == instruments.end())
      throw BakeError("there is no instrument \"" + track.instrument + "\"");
    AddTrack(sound, track, instrument->second);
  }
  if (recipe.reverb > 0) {
    Extend(sound, sound[0].size() + SamplesIn(kReverbSeconds));
    AddReverb(sound, recipe.reverb);
  }
  for (Signal& channel : sound) {
    if (recipe.loop) {
      FoldIntoLoop(channel, length);
    } else {
      FadeOutAt(channel, length);
    }
    channel.resize(length);
  }
  Normalise(sound, recipe.loudness);
  return sound;
}

}  // namespace hueloom::bake
