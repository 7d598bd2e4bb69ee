#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/bytes.h"
#include "engine/core/resource.h"

struct Mix_Chunk;

namespace hueloom {

// A sound. `Assets` makes one of every ".wav" file, which it reads again only when the clip is first played:
// most are never played in a session, and the music alone is many megabytes.
class AudioClip : public Resource {
 public:
  // The duration in seconds, or nothing when the bytes are no WAV file. Any thread.
  static std::optional<float> MeasureWav(ByteView wav);

  using Reader = std::function<std::optional<Bytes>()>;

  AudioClip(Bytes wav, float length);
  // `read` gives the WAV file when the samples are first needed; it may fail.
  AudioClip(Reader read, float length);

  float length() const { return m_length; }

  // For the audio device, once it is open: the samples in its format, or null.
  Mix_Chunk* Samples();

 private:
  Reader m_read;
  float m_length;
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> m_samples;
};

}  // namespace hueloom
