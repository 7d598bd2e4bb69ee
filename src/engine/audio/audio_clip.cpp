#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace hueloom {
namespace {

SDL_RWops* StreamOver(ByteView bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The length by decoding every sample: slow and as large as the samples, but it takes whatever the mixer
// takes.
std::optional<float> MeasureByDecoding(ByteView wav) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(StreamOver(wav), SDL_TRUE, &format, &samples, &size)) return std::nullopt;
  SDL_FreeWAV(samples);
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  const int frames = static_cast<int>(size) / bytesPerFrame;
  return static_cast<float>(frames) / static_cast<float>(format.freq);
}

uint32_t ReadLittle(ByteView bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

bool TagAt(ByteView bytes, size_t at, const char (&tag)[5]) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The length from the header alone, for plain integer or float samples whose "fmt " chunk comes before a
// "data" chunk that lies wholly inside the file. Nothing for any other file, even a valid one.
std::optional<float> MeasureFromHeader(ByteView wav) {
  constexpr size_t kChunkHeader = 8;
  if (wav.size() < 12 || !TagAt(wav, 0, "RIFF") || !TagAt(wav, 8, "WAVE")) return std::nullopt;
  // A RIFF size of zero is common in files written as a stream; any other bounds the chunks.
  const size_t riffSize = ReadLittle(wav, 4, 4);
  const size_t end = riffSize == 0 ? wav.size() : std::min(wav.size(), riffSize + kChunkHeader);
  uint32_t rate = 0;
  uint32_t blockAlign = 0;
  for (size_t at = 12; end >= at + kChunkHeader;) {
    const size_t size = ReadLittle(wav, at + 4, 4);
    const size_t body = at + kChunkHeader;
    if (size > end - body) return std::nullopt;
    if (TagAt(wav, at, "fmt ")) {
      if (size < 16) return std::nullopt;
      const uint32_t tag = ReadLittle(wav, body, 2);
      const uint32_t channels = ReadLittle(wav, body + 2, 2);
      const uint32_t bits = ReadLittle(wav, body + 14, 2);
      const bool integer = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      const bool real = tag == 3 && bits == 32;
      rate = ReadLittle(wav, body + 4, 4);
      blockAlign = ReadLittle(wav, body + 12, 2);
      if (!(integer || real) || channels == 0 || channels > 255 || rate == 0 || rate > INT32_MAX ||
          blockAlign != channels * bits / 8)
        return std::nullopt;
    } else if (TagAt(wav, at, "data")) {
      if (blockAlign == 0 || size < blockAlign) return std::nullopt;
      const auto wholeFrames = size / blockAlign;
      return static_cast<float>(wholeFrames) / static_cast<float>(rate);
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<float> AudioClip::MeasureWav(ByteView wav) {
  if (const std::optional<float> length = MeasureFromHeader(wav)) return length;
  return MeasureByDecoding(wav);
}

// Freeing a chunk also halts the channels that play it.
AudioClip::AudioClip(Bytes wav, float length)
    : AudioClip([wav = std::move(wav)] { return std::optional(wav); }, length) {}

AudioClip::AudioClip(Reader read, float length)
    : m_read(std::move(read)), m_length(length), m_samples(nullptr, &Mix_FreeChunk) {}

Mix_Chunk* AudioClip::Samples() {
  if (m_read) {
    const std::optional<Bytes> wav = std::exchange(m_read, nullptr)();
    if (wav && !wav->empty()) m_samples.reset(Mix_LoadWAV_RW(StreamOver(*wav), SDL_TRUE));
  }
  return m_samples.get();
}

}  // namespace hueloom
