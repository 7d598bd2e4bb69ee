#include "engine/audio/wav_stream.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace hueloom {
namespace {

uint32_t ReadLittle(ByteView bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

bool TagAt(ByteView bytes, size_t at, const char (&tag)[5]) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<WavLayout> WavLayout::Read(ByteView head, size_t fileSize) {
  constexpr size_t kChunkHeader = 8;
  constexpr size_t kFormatSize = 16;
  if (head.size() < 12 || !TagAt(head, 0, "RIFF") || !TagAt(head, 8, "WAVE")) return std::nullopt;
  // A RIFF size of zero is common in files written as a stream; any other bounds the chunks.
  const size_t riffSize = ReadLittle(head, 4, 4);
  const size_t end = riffSize == 0 ? fileSize : std::min(fileSize, riffSize + kChunkHeader);
  WavLayout layout;
  for (size_t at = 12; end >= at + kChunkHeader;) {
    if (head.size() < at + kChunkHeader) return std::nullopt;
    const size_t size = ReadLittle(head, at + 4, 4);
    const size_t body = at + kChunkHeader;
    if (size > end - body) return std::nullopt;
    if (TagAt(head, at, "fmt ")) {
      if (size < kFormatSize || head.size() < body + kFormatSize) return std::nullopt;
      layout.tag = ReadLittle(head, body, 2);
      layout.channels = ReadLittle(head, body + 2, 2);
      layout.rate = ReadLittle(head, body + 4, 4);
      layout.blockAlign = ReadLittle(head, body + 12, 2);
      layout.bits = ReadLittle(head, body + 14, 2);
      const uint32_t bits = layout.bits;
      const bool integer = layout.tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      const bool real = layout.tag == 3 && bits == 32;
      if (!(integer || real) || layout.channels == 0 || layout.channels > 255 || layout.rate == 0 ||
          layout.rate > INT32_MAX || layout.blockAlign != layout.channels * bits / 8)
        return std::nullopt;
    } else if (TagAt(head, at, "data")) {
      if (layout.blockAlign == 0 || size < layout.blockAlign) return std::nullopt;
      layout.dataOffset = body;
      layout.dataSize = size / layout.blockAlign * layout.blockAlign;
      return layout;
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<WavLayout> WavLayout::Read(std::FILE* file) {
  // Enough for the header of any file that the bake writes.
  constexpr size_t kHeadSize = 4096;
  if (!file || std::fseek(file, 0, SEEK_END) != 0) return std::nullopt;
  const long fileSize = std::ftell(file);
  if (fileSize < 0 || std::fseek(file, 0, SEEK_SET) != 0) return std::nullopt;
  Bytes head(kHeadSize);
  head.resize(std::fread(head.data(), 1, head.size(), file));
  return Read(head, static_cast<size_t>(fileSize));
}

std::unique_ptr<WavStream> WavStream::Open(const std::string& path, int rate, int channels) {
  // The mixer asks for a few kilobytes at a time; one read from the disk serves many of them. The buffer is
  // our own: given none, the C library keeps one of its own size, as small as a request, and reads for each.
  constexpr size_t kReadAhead = 65536;
  auto buffer = std::make_unique_for_overwrite<char[]>(kReadAhead);
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
  if (file && std::setvbuf(file.get(), buffer.get(), _IOFBF, kReadAhead) != 0) return nullptr;
  const std::optional<WavLayout> layout = WavLayout::Read(file.get());
  if (!layout || layout->tag != 1 || layout->bits != 16 || layout->rate != static_cast<uint32_t>(rate) ||
      layout->channels != static_cast<uint32_t>(channels) ||
      std::fseek(file.get(), static_cast<long>(layout->dataOffset), SEEK_SET) != 0)
    return nullptr;
  return std::unique_ptr<WavStream>(new WavStream(std::move(buffer), std::move(file), *layout));
}

void WavStream::Read(std::span<uint8_t> out, bool loop) {
  while (!out.empty()) {
    if (m_position == m_layout.dataSize) {
      if (!loop || std::fseek(m_file.get(), static_cast<long>(m_layout.dataOffset), SEEK_SET) != 0) break;
      m_position = 0;
    }
    const size_t wanted = std::min(out.size(), m_layout.dataSize - m_position);
    const size_t got = std::fread(out.data(), 1, wanted, m_file.get());
    m_position += got;
    out = out.subspan(got);
    // A file that shrank under us ends here.
    if (got < wanted) {
      m_position = m_layout.dataSize;
      loop = false;
    }
  }
  std::fill(out.begin(), out.end(), uint8_t{0});
}

}  // namespace hueloom
