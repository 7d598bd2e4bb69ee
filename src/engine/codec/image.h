#pragma once

#include <optional>
#include <vector>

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

// The mipmap levels below `image`, each half the size of the one before, down to 1 x 1: what the GPU's
// own mipmaps would be, made on any thread. Each texel is the rounded mean of the rounded means of two
// pairs side by side. Nothing unless both sides are powers of two.
std::vector<Bitmap> SmallerLevels(const Bitmap& image);

enum class ImageFormat { Unknown, Png, Jpeg };

inline constexpr int kMaxImageSide = 8192;

// Judged by the signature alone.
ImageFormat DetectImageFormat(ByteView bytes);

// Decodes an untrusted PNG or JPEG. Nothing, and the reason in `error`, when it is damaged, cut short,
// or wider or taller than `maxSide`. Any thread, like the encoders.
std::optional<Bitmap> DecodeImage(ByteView bytes, std::string* error = nullptr, int maxSide = kMaxImageSide);

// The encoders answer no bytes for an image without pixels.
Bytes EncodePng(const Bitmap& image);
// Drops the alpha channel. `quality` is 1..100.
Bytes EncodeJpeg(const Bitmap& image, int quality = 90);

}  // namespace hueloom
