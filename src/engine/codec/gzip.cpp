/*
 * Packs and unpacks gzip streams in memory with zlib: Gzip in one call into a buffer of the
 * largest size needed, Gunzip chunk by chunk, as the unpacked size is not known beforehand.
 * ZLIB_CONST has to come before zlib.h, so that next_in accepts const input.
 */
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

#include "engine/codec/compression.h"
#include "engine/codec/failure.h"

namespace hueloom {
namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

z_stream StreamOver(ByteView input) {
  z_stream stream{};
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  return stream;
}

}  // namespace

Bytes Gzip(ByteView bytes, int level) {
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, std::clamp(level, 0, 9), Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> cleanUp(&stream, &deflateEnd);
  // Asked after deflateInit2, so that the bound counts these settings and the gzip wrapper; a
  // single deflate with Z_FINISH then has room to end the stream.
  Bytes packed(deflateBound(&stream, bytes.size()));
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  return packed;
}

std::optional<Bytes> Gunzip(ByteView bytes, std::string* error, size_t maxSize) {
  z_stream stream = StreamOver(bytes);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
    throw std::bad_alloc();
  }
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, &inflateEnd);
  Bytes content;
  uint8_t chunk[16384];
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that runs out gives Z_BUF_ERROR with no message, hence the text of our own.
    if (status != Z_OK && status != Z_STREAM_END) {
      return Fail(error, stream.msg ? stream.msg : "the gzip stream ends early");
    }
    // Checked before the chunk is kept, so `content` never grows beyond maxSize.
    if (stream.total_out > maxSize) {
      return Fail(error, "the content is too large");
    }
    content.insert(content.end(), chunk, stream.next_out);
  }
  return content;
}

}  // namespace hueloom
