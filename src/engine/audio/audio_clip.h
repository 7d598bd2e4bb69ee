#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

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
  // The same from the header of the file at `path` alone, without reading its samples; nothing when the
  // header does not tell (see `WavLayout`), though the file may still decode. Any thread.
  static std::optional<float> MeasureWavFile(const std::string& path);

  using Reader = std::function<std::optional<Bytes>()>;

  AudioClip(Bytes wav, float length);
  // `read` gives the WAV file when the samples are first needed; it may fail. `file`, where it lies, lets a
  // long clip be read from there as it plays.
  AudioClip(Reader read, float length, std::string file = {});

  float length() const { return m_length; }

  // A clip at least this long, with a file, is read a piece at a time as it plays rather than held decoded:
  // the music, at 44.1 kHz, would otherwise take 10 MB a minute.
  static constexpr float kStreamSeconds = 10;
  // The file to read as the clip plays, or empty when it is to be held whole.
  const std::string& streamFile() const { return m_length >= kStreamSeconds ? m_file : kNoFile; }

  // For the audio device, once it is open: the samples in its format, or null.
  Mix_Chunk* Samples();

 private:
  static inline const std::string kNoFile;

  Reader m_read;
  float m_length;
  std::string m_file;
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> m_samples;
};

}  // namespace hueloom
