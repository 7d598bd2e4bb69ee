#pragma once

#include <functional>
#include <optional>

#include "engine/core/bytes.h"

namespace hueloom {

// Pixels in memory: 8-bit RGBA with straight alpha, the top row first as in image files. (Textures have
// their origin at the bottom; `FlipRows` converts.)
struct Bitmap {
  static constexpr int kChannels = 4;

  Bitmap() = default;
  // Transparent black.
  Bitmap(int width, int height)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height * kChannels) {}

  uint8_t* At(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * kChannels; }
  const uint8_t* At(int x, int y) const {
    return pixels.data() + (static_cast<size_t>(y) * width + x) * kChannels;
  }
  void FlipRows();

  bool operator==(const Bitmap&) const = default;

  int width = 0;
  int height = 0;
  Bytes pixels;
};

enum class ImageFormat { Unknown, Png, Jpeg };

inline constexpr int kMaxImageSide = 8192;

// Judged by the signature alone.
ImageFormat DetectImageFormat(ByteView bytes);

// Decodes an untrusted PNG or JPEG. Nothing, and the reason in `error`, when it is damaged, cut short,
// or wider or taller than `maxSide`. Any thread, like the encoders.
std::optional<Bitmap> DecodeImage(ByteView bytes, std::string* error = nullptr, int maxSide = kMaxImageSide);

// Where DecodeImageRows hands its rows: `begin` hears the size before the first band, and may be heard again
// once, should the decoder start afresh, with every row to follow again.
struct RowSink {
  std::function<void(int width, int height)> begin;
  std::function<void(int top, Bitmap rows)> rows;
};

// Decodes as DecodeImage does, and answers the same, but hands the rows over in bands of `bandRows` (the last
// may be shorter), top first, as they are decoded, so that where they go on to somewhere else no whole copy
// of the image need exist. After a failure the bands handed over are of no use. Any thread.
bool DecodeImageRows(ByteView bytes, int bandRows, const RowSink& sink, std::string* error = nullptr,
                     int maxSide = kMaxImageSide);

// Decodes a PNG as wide as `image` into its rows from `firstRow` (top first), so that several parts of one
// image can decode side by side. False, leaving what it may have written, if it fails or does not fit.
bool DecodePngInto(ByteView bytes, Bitmap& image, int firstRow);

// The size that a PNG's header gives, without decoding it; nothing for anything else.
struct ImageSize {
  int width = 0;
  int height = 0;
};
std::optional<ImageSize> ReadPngSize(ByteView bytes);

// The encoders answer no bytes for an image without pixels.
Bytes EncodePng(const Bitmap& image);
// The same for 8-bit RGBA rows that are not a Bitmap of their own: `stride` bytes apart, and negative where
// the bottom row comes first in memory, as in a texture, so that its pixels need no copy to be encoded.
Bytes EncodePngRows(const uint8_t* rows, int width, int height, int stride);
// Drops the alpha channel. `quality` is 1..100.
Bytes EncodeJpeg(const Bitmap& image, int quality = 90);

}  // namespace hueloom
