#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/bytes.h"

namespace hueloom {

// Where a WAV file keeps its samples, and how they are laid out.
struct WavLayout {
  uint32_t tag = 0;  // 1 for integers, 3 for floats
  uint32_t channels = 0;
  uint32_t rate = 0;
  uint32_t bits = 0;
  uint32_t blockAlign = 0;
  size_t dataOffset = 0;
  // Whole frames only, as the mixer keeps them.
  size_t dataSize = 0;

  // From the start of a file of `fileSize` bytes, for plain integer or float samples whose "fmt " chunk comes
  // before a "data" chunk. Nothing for any other file, nor when `head` ends before the data starts.
  static std::optional<WavLayout> Read(ByteView head, size_t fileSize);
  // The same from an open file, which reads only its head. The file's position is left anywhere.
  static std::optional<WavLayout> Read(std::FILE* file);
};

// The samples of a WAV file on disk, read a piece at a time as they play, so that a long clip
// costs a file handle and not its decoded length. One thread at a time: the music's worker (MusicFeed).
class WavStream {
 public:
  // Null unless the file holds signed 16-bit little-endian samples at exactly this rate and channel count:
  // the only layout whose bytes the mixer would play unchanged.
  static std::unique_ptr<WavStream> Open(const std::string& path, int rate, int channels);

  size_t size() const { return m_layout.dataSize; }

  // Fills `out` with the samples that follow the last ones read. Looping, the start follows the end;
  // otherwise silence does.
  void Read(std::span<uint8_t> out, bool loop);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  WavStream(std::unique_ptr<char[]> buffer, std::unique_ptr<std::FILE, Closer> file, const WavLayout& layout)
      : m_buffer(std::move(buffer)), m_file(std::move(file)), m_layout(layout) {}

  // The file's buffer, which outlives it.
  std::unique_ptr<char[]> m_buffer;
  std::unique_ptr<std::FILE, Closer> m_file;
  WavLayout m_layout;
  size_t m_position = 0;
};

}  // namespace hueloom
