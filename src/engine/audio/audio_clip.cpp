#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include "engine/audio/wav_stream.h"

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

float LengthOf(const WavLayout& layout) {
  const auto frames = layout.dataSize / layout.blockAlign;  // whole frames only
  return static_cast<float>(frames) / static_cast<float>(layout.rate);
}

// The length from the header alone, for plain integer or float samples whose "fmt " chunk comes before a
// "data" chunk that lies wholly inside the file. Nothing for any other file, even a valid one.
std::optional<float> MeasureFromHeader(ByteView wav) {
  const std::optional<WavLayout> layout = WavLayout::Read(wav, wav.size());
  if (!layout) return std::nullopt;
  return LengthOf(*layout);
}

}  // namespace

std::optional<float> AudioClip::MeasureWav(ByteView wav) {
  if (const std::optional<float> length = MeasureFromHeader(wav)) return length;
  return MeasureByDecoding(wav);
}

std::optional<float> AudioClip::MeasureWavFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  const std::optional<WavLayout> layout = WavLayout::Read(file.get());
  if (!layout) return std::nullopt;
  return LengthOf(*layout);
}

// Freeing a chunk also halts the channels that play it.
AudioClip::AudioClip(Bytes wav, float length)
    : AudioClip([wav = std::move(wav)] { return std::optional(wav); }, length, {}) {}

AudioClip::AudioClip(Reader read, float length, std::string file)
    : m_read(std::move(read)),
      m_length(length),
      m_file(std::move(file)),
      m_samples(nullptr, &Mix_FreeChunk) {}

Mix_Chunk* AudioClip::Samples() {
  if (m_read) {
    const std::optional<Bytes> wav = std::exchange(m_read, nullptr)();
    if (wav && !wav->empty()) m_samples.reset(Mix_LoadWAV_RW(StreamOver(*wav), SDL_TRUE));
  }
  return m_samples.get();
}

}  // namespace hueloom
