#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

namespace hueloom {
namespace {

SDL_RWops* StreamOver(ByteView bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::optional<float> AudioClip::MeasureWav(ByteView wav) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(StreamOver(wav), SDL_TRUE, &format, &samples, &size)) return std::nullopt;
  SDL_FreeWAV(samples);
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  const int frames = static_cast<int>(size) / bytesPerFrame;
  return static_cast<float>(frames) / static_cast<float>(format.freq);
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
