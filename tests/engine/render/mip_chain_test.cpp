/*
 * Checks the halving of images into smaller levels against worked numbers and a plain reference.
 * One test gathers a whole chain through a callback, another compares a single halving with a mean
 * taken channel by channel, and the last expects bands halved apart to add up to the level made in
 * one go. Pixels come from literals or formulas, so a failure repeats exactly.
 */
#include "engine/render/mip_chain.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace hueloom::test {
namespace {

struct Level {
  int width;
  int height;
  std::vector<uint8_t> texels;

  bool operator==(const Level&) const = default;
};

std::vector<Level> Chain(const std::vector<uint8_t>& texels, int width, int height, int channels) {
  std::vector<Level> levels;
  ForEachMipLevel(texels, width, height, channels,
                  [&](int index, int w, int h, std::span<const uint8_t> level) {
                    // Numbering starts at 1, since the given image itself is not handed over; the
                    // check counts the levels gathered so far, so it has to come before the push.
                    EXPECT_EQ(index, static_cast<int>(levels.size()) + 1);
                    levels.push_back({w, h, {level.begin(), level.end()}});
                  });
  return levels;
}

TEST(MipChainTest, EachLevelHalvesByTheRoundedMeanDownToOneTexel) {
  // 5 x 2: the fifth column is left out of level 1, as the GPU leaves it out.
  const std::vector<uint8_t> alpha = {0, 100, 10, 11, 255, 1, 2, 30, 31, 255};
  // (0 + 100 + 1 + 2 + 2) / 4 is 26 and (10 + 11 + 30 + 31 + 2) / 4 is 21; their mean of 23.5 then
  // rounds up to 24.
  EXPECT_THAT(Chain(alpha, 5, 2, 1), testing::ElementsAre(Level{2, 1, {26, 21}}, Level{1, 1, {24}}));

  // A single column halves only in height; the channels stay apart.
  const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 0, 0, 255, 0};
  EXPECT_THAT(Chain(rgba, 1, 4, 4), testing::ElementsAre(Level{1, 2, {128, 128, 0, 255, 0, 0, 255, 0}},
                                                         Level{1, 1, {64, 64, 128, 128}}));

  EXPECT_THAT(Chain({7}, 1, 1, 1), testing::IsEmpty());
  EXPECT_THAT(Chain({1, 2}, 2, 2, 1), testing::IsEmpty());  // Too few texels for the size.
}

TEST(MipChainTest, AColourLevelIsEachChannelsRoundedMeanOfFour) {
  // Each channel alone, as the GPU rounds it, whatever its neighbours hold: full bytes, carries, odd sides.
  const auto expected = [](const Bitmap& image) {
    Bitmap half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
      for (int x = 0; x < half.width; ++x) {
        const int top = std::min(2 * y, image.height - 1);
        const int bottom = std::min(2 * y + 1, image.height - 1);
        const int left = std::min(2 * x, image.width - 1);
        // A single column is sampled twice. Otherwise 2x + 1 stays inside: width 7 reads columns 0
        // to 5 and leaves out column 6.
        const int right = image.width == 1 ? 0 : 2 * x + 1;
        for (int channel = 0; channel < 4; ++channel) {
          const int sum = image.At(left, top)[channel] + image.At(right, top)[channel] +
                          image.At(left, bottom)[channel] + image.At(right, bottom)[channel];
          // Adding 2 before the division rounds halves up: a sum of 82 gives 21, not 20. Four full
          // bytes sum to 1020, hence the int.
          half.At(x, y)[channel] = static_cast<uint8_t>((sum + 2) / 4);
        }
      }
    }
    return half;
  };
  const std::vector<std::function<uint8_t(size_t)>> fills{
      [](size_t i) { return static_cast<uint8_t>(i * 37 % 251); },
      [](size_t) { return uint8_t{255}; },
      [](size_t i) { return static_cast<uint8_t>(i % 3 == 0 ? 255 : i % 5); },
      [](size_t i) { return static_cast<uint8_t>(i % 2 == 0 ? 1 : 254); },
  };
  for (const auto& [width, height] : {std::pair(64, 2), std::pair(7, 3), std::pair(1, 5), std::pair(5, 1)}) {
    for (size_t fill = 0; fill < fills.size(); ++fill) {
      Bitmap image(width, height);
      for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = fills[fill](i);
      EXPECT_EQ(HalveOnce(image), expected(image)) << width << " x " << height << ", fill " << fill;
    }
  }
}

TEST(MipChainTest, BandsHalvedOneByOneMakeTheFirstLevelOfTheWhole) {
  for (const auto& [width, height] : {std::pair(7, 10), std::pair(6, 9), std::pair(1, 1)}) {
    Bitmap image(width, height);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 37 % 251);
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    int rows = 0;
    // Bands start at even rows, so no pair of rows that is averaged together is split between two
    // bands.
    for (int top = 0; top < height; top += 4) {
      Bitmap band(width, std::min(4, height - top));
      std::copy_n(image.At(0, top), band.pixels.size(), band.pixels.data());
      const Bitmap smaller = HalveOnce(band);
      // With 9 rows the last band is row 8 alone, which still halves to one row, but the level's 4
      // rows are already filled, so none is copied.
      const int count = std::min(smaller.height, half.height - rows);
      std::copy_n(smaller.pixels.data(), static_cast<size_t>(count) * smaller.width * 4, half.At(0, rows));
      rows += count;
    }
    const std::vector<Bitmap> levels = SmallerLevels(image);
    EXPECT_EQ(half, levels.empty() ? HalveOnce(image) : levels.front()) << width << " x " << height;
    // In place, from the rows of the whole, the last band first as a job may finish.
    Bitmap inPlace(half.width, half.height);
    // The last band's start is rounded down to a multiple of 4: 10 rows give 8, 4, 0.
    for (int top = (height - 1) / 4 * 4; top >= 0; top -= 4)
      HalveRows(image, top, std::min(4, height - top), inPlace);
    EXPECT_EQ(inPlace, half) << width << " x " << height;
  }
}

}  // namespace
}  // namespace hueloom::test
