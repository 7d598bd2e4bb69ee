#include "bake/sound/reverb.h"

namespace hueloom::bake {
namespace {

// Primes, so that the echoes never line up into a pitch.
constexpr std::array<size_t, 8> kDelays = {887, 1171, 1433, 1777, 2089, 2459, 2851, 3323};
// The share of each new sample in a line's low-pass: highs die first, as they do among trees.
constexpr float kBrightness = 0.55f;
// Keeps a dying echo out of the denormal range, where arithmetic is very slow.
constexpr float kFloor = 1e-18f;

struct DelayLine {
  Signal samples;
  float feedback = 0;
  size_t cursor = 0;
  float output = 0;
};

}  // namespace

// A feedback delay network: each line feeds all the others through a reflection, which loses no energy.
void AddReverb(Stereo& sound, double amount) {
  std::vector<DelayLine> lines;
  lines.reserve(kDelays.size());
  for (const size_t delay : kDelays) {
    lines.push_back({Signal(delay), static_cast<float>(GainOf(-60.0 * delay / SamplesIn(kReverbSeconds)))});
  }

  for (size_t i = 0; i < sound[0].size(); ++i) {
    float sum = 0;
    for (DelayLine& line : lines) {
      line.output += kBrightness * (line.samples[line.cursor] * line.feedback - line.output);
      sum += line.output;
    }
    const float reflected = 2 * sum / kDelays.size();
    const std::array dry = {sound[0][i] + kFloor, sound[1][i] + kFloor};
    for (size_t n = 0; n < lines.size(); ++n) {
      DelayLine& line = lines[n];
      line.samples[line.cursor] = dry[n % 2] + line.output - reflected;
      if (++line.cursor == line.samples.size()) line.cursor = 0;
      sound[n % 2][i] = static_cast<float>(sound[n % 2][i] + line.output * amount / 2);
    }
  }
}

}  // namespace hueloom::bake
