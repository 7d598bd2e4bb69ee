/*
 * Encodes a stereo sound as a 16-bit PCM WAV file in memory: a 44-byte header, then the samples
 * with left and right alternating. Both channels must have the same length, since the first one
 * sets the size.
 */
#include "bake/sound/wav.h"

#include <algorithm>

namespace hueloom::bake {

Bytes EncodeWav(const Stereo& sound) {
  constexpr uint32_t kHeaderSize = 44;
  constexpr uint32_t kIntegerPcm = 1;
  constexpr uint32_t kSampleSize = 2;
  const uint32_t frameSize = sound.size() * kSampleSize;
  const uint32_t dataSize = sound[0].size() * frameSize;

  Bytes wav;
  wav.reserve(kHeaderSize + dataSize);
  const auto tag = [&](std::string_view text) {
    for (const char letter : text) wav.push_back(letter);
  };
  const auto number = [&](uint32_t value, int size) {
    // Lowest byte first, as WAV requires. A negative sample arrives wrapped to 32 bits, and its
    // two low bytes are its 16-bit form: -1 becomes FF FF.
    for (int i = 0; i < size; ++i) wav.push_back(value >> (8 * i));
  };

  tag("RIFF");
  number(kHeaderSize - 8 + dataSize, 4);
  tag("WAVEfmt ");
  number(16, 4);  // The size of the six fields that follow.
  number(kIntegerPcm, 2);
  number(sound.size(), 2);
  number(kSampleRate, 4);
  number(kSampleRate * frameSize, 4);
  number(frameSize, 2);
  number(kSampleSize * 8, 2);
  tag("data");
  number(dataSize, 4);
  for (size_t i = 0; i < sound[0].size(); ++i) {
    for (const Signal& channel : sound) {
      number(std::lround(std::clamp(channel[i], -1.0f, 1.0f) * INT16_MAX), kSampleSize);
    }
  }
  return wav;
}

}  // namespace hueloom::bake
