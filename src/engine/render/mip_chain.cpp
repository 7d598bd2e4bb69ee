/*
 * Makes smaller versions of an image on the CPU, with one routine, Halve, behind them all.
 * ForEachMipLevel runs it over and over, each level made from the one before, and SmallerLevels
 * keeps the results. HalveOnce, HalveRows and HalveBandInto make just the first level, whole or
 * from bands of rows. The band functions rely on bands that start at an even row, so that no pair
 * of rows is split between two of them.
 */
#include "engine/render/mip_chain.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace hueloom {
namespace {

// The 2 added before dividing rounds to nearest: 10, 11, 12 and 14 sum to 47, and 49 / 4 gives 12.
uint8_t Mean(const uint8_t* top, const uint8_t* bottom, size_t left, size_t right) {
  return static_cast<uint8_t>((top[left] + top[right] + bottom[left] + bottom[right] + 2) / 4);
}

// One size down, rounded like the GPU's own filter: the mean of four, to nearest.
template <int Channels>
void Halve(const uint8_t* source, int width, int height, uint8_t* target, int halfWidth, int halfHeight) {
  const size_t stride = static_cast<size_t>(width) * Channels;
  // Only a column of width 1 lacks a right neighbour.
  const int paired = width / 2;
  for (int y = 0; y < halfHeight; ++y) {
    // The clamp matters for a height of 1, where the one row pairs with itself instead of reading
    // past the end. With a height of 5 and a half height of 2, rows 0 to 3 are read and row 4
    // takes no part.
    const uint8_t* top = source + static_cast<size_t>(std::min(2 * y, height - 1)) * stride;
    const uint8_t* bottom = source + static_cast<size_t>(std::min(2 * y + 1, height - 1)) * stride;
    uint8_t* out = target + static_cast<size_t>(y) * halfWidth * Channels;
    if constexpr (Channels == 4) {
      // A word holds two texels of a row, as 16-bit lanes of every other channel, with room in each for a sum
      // of four; the two texels' lanes then add up in the word's lower half. Exactly Mean, a texel at a time.
      constexpr uint64_t kLanes = 0x00FF00FF00FF00FF;
      const auto load = [](const uint8_t* at) {
        uint64_t word = 0;
        // Copying the bytes works at any alignment, which a cast to a 64-bit pointer would not
        // promise.
        std::memcpy(&word, at, sizeof word);
        return word;
      };
      const auto mean = [](uint64_t sums) {
        // Each lane holds at most 4 * 255 + 2 = 1022, so no sum carries into the next. The shift
        // does push the upper lane's low bits into the top of the lower one, and the mask removes
        // them.
        return static_cast<uint32_t>(((sums + (sums >> 32) + 0x00020002) >> 2) & 0x00FF00FF);
      };
      for (int x = 0; x < paired; ++x) {
        const uint64_t upper = load(top + 8 * static_cast<size_t>(x));
        const uint64_t lower = load(bottom + 8 * static_cast<size_t>(x));
        // Channels 0 and 2 are averaged in place; channels 1 and 3 are shifted down into the same
        // lanes and back up afterwards.
        const uint32_t texel = mean((upper & kLanes) + (lower & kLanes)) |
                               (mean(((upper >> 8) & kLanes) + ((lower >> 8) & kLanes)) << 8);
        std::memcpy(out + 4 * static_cast<size_t>(x), &texel, sizeof texel);
      }
    } else {
      for (int i = 0; i < paired * Channels; ++i) {
        // For one channel this is 2 * i: target texel 3 averages columns 6 and 7.
        const size_t left = (i / Channels) * 2 * Channels + i % Channels;
        out[i] = Mean(top, bottom, left, left + Channels);
      }
    }
    // Runs just for a width of 1, where `paired` is 0 and the column stands in for its own
    // neighbour.
    for (int i = paired * Channels; i < halfWidth * Channels; ++i) out[i] = Mean(top, bottom, i, i);
  }
}

}  // namespace

void ForEachMipLevel(
    std::span<const uint8_t> texels, int width, int height, int channels,
    const std::function<void(int level, int width, int height, std::span<const uint8_t>)>& level) {
  // Too few texels for the stated size would be read past their end, so no level is made.
  if (texels.size() < static_cast<size_t>(width) * height * channels) return;
  std::vector<uint8_t> previous;
  std::vector<uint8_t> next;
  const uint8_t* source = texels.data();
  // A size of 5 x 3 gives level 1 as 2 x 1 and level 2 as 1 x 1; the shorter side stays at 1 while
  // the longer goes on.
  for (int index = 1; width > 1 || height > 1; ++index) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    next.resize(static_cast<size_t>(halfWidth) * halfHeight * channels);
    if (channels == 1) {
      Halve<1>(source, width, height, next.data(), halfWidth, halfHeight);
    } else {
      Halve<4>(source, width, height, next.data(), halfWidth, halfHeight);
    }
    level(index, halfWidth, halfHeight, next);
    // The level just made becomes the next source, and the other buffer is reused as the target,
    // so that reading and writing do not overlap.
    previous.swap(next);
    source = previous.data();
    width = halfWidth;
    height = halfHeight;
  }
}

std::vector<Bitmap> SmallerLevels(const Bitmap& image) {
  std::vector<Bitmap> levels;
  ForEachMipLevel(image.pixels, image.width, image.height, Bitmap::kChannels,
                  [&](int, int width, int height, std::span<const uint8_t> texels) {
                    Bitmap& level = levels.emplace_back(width, height);
                    std::copy(texels.begin(), texels.end(), level.pixels.begin());
                  });
  return levels;
}

Bitmap HalveOnce(const Bitmap& image) {
  Bitmap half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
  if (image.pixels.empty()) return half;
  Halve<Bitmap::kChannels>(image.pixels.data(), image.width, image.height, half.pixels.data(), half.width,
                           half.height);
  return half;
}

void HalveRows(const Bitmap& image, int firstRow, int rows, Bitmap& half) {
  // Comparing `rows` with what is left below `firstRow` avoids a sum that could overflow.
  // Arguments that do not fit leave `half` untouched.
  const bool fits = half.width == std::max(image.width / 2, 1) &&
                    half.height == std::max(image.height / 2, 1) && firstRow >= 0 && rows > 0 &&
                    rows <= image.height - firstRow && !image.pixels.empty();
  if (!fits) return;
  // A single row is its own level below.
  const int first = image.height < 2 ? 0 : firstRow / 2;
  // For a height of 5, rows 0 to 3 fill both rows of `half`; a last band of row 4 alone gets min(5
  // / 2, 2) - 2 = 0 and writes nothing.
  const int count = image.height < 2 ? 1 : std::min((firstRow + rows) / 2, half.height) - first;
  if (count <= 0) return;
  // Halve is given the band's height, so it reads no rows outside the band, and bands that do not
  // overlap write separate rows.
  Halve<Bitmap::kChannels>(image.At(0, firstRow), image.width, rows, half.At(0, first), half.width, count);
}

void HalveBandInto(const Bitmap& band, int top, Bitmap& half) {
  const Bitmap smaller = HalveOnce(band);
  // HalveOnce makes a row even from a band of one row, so the limit drops it when it lies beyond
  // `half`: at `top` 4 of a height of 5, `first` is 2 and the count 0.
  const int first = std::min(top / 2, half.height);
  const int count = std::min(smaller.height, half.height - first);
  if (count <= 0 || smaller.width != half.width) return;
  std::copy_n(smaller.pixels.data(), static_cast<size_t>(count) * smaller.width * Bitmap::kChannels,
              half.At(0, first));
}

int MipLevelCount(int width, int height) {
  int count = 1;
  // Follows the longer side as ForEachMipLevel does: 5, 2, 1 makes three levels, the two smaller
  // ones and the texture.
  for (int side = std::max(width, height); side > 1; side /= 2) ++count;
  return count;
}

}  // namespace hueloom
