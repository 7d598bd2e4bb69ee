#pragma once

#include <array>
#include <cmath>
#include <vector>

namespace hueloom::bake {

constexpr int kSampleRate = 44100;

// Samples with full scale at 1.
using Signal = std::vector<float>;
// Left and right, of one length.
using Stereo = std::array<Signal, 2>;

inline size_t SamplesIn(double seconds) {
  return seconds > 0 ? std::lround(seconds * kSampleRate) : 0;
}

inline double GainOf(double decibels) {
  return std::pow(10, decibels / 20);
}

// From 0 at sample 0 to 1 at sample `length` and beyond, with no corner that would click.
inline float FadeIn(size_t sample, size_t length) {
  if (sample >= length) return 1;
  const float t = static_cast<float>(sample) / length;
  return t * t * (3 - 2 * t);
}

}  // namespace hueloom::bake
