#pragma once

#include <memory>
#include <optional>

#include "engine/core/bytes.h"
#include "engine/core/resource.h"

struct Mix_Chunk;

namespace hueloom {

// A sound, held in memory. `Assets` makes one of every ".wav" file.
class AudioClip : public Resource {
 public:
  // The duration in seconds, or nothing when the bytes are no WAV file. Any thread.
  static std::optional<float> MeasureWav(ByteView wav);

  AudioClip(Bytes wav, float length);

  float length() const { return m_length; }

  // For the audio device, once it is open: the samples in its format, or null.
  Mix_Chunk* Samples();

 private:
  Bytes m_wav;
  float m_length;
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> m_samples;
};

}  // namespace hueloom
