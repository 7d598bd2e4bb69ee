#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/codec/image.h"

namespace hueloom {

// Calls `level` with each smaller level of a texture's mip chain, from half size down to 1 x 1, made by
// averaging each 2 x 2 block (the last row or column of an odd size is repeated). Texels are tightly packed
// rows of `channels` (1 or 4) bytes a texel. The span lives only during the call. In software this is many
// times faster than letting the driver make them, which compiles and runs a shader for every level.
void ForEachMipLevel(
    std::span<const uint8_t> texels, int width, int height, int channels,
    const std::function<void(int level, int width, int height, std::span<const uint8_t>)>& level);

// The same levels below `image`, kept: for a picture decoded on a worker, so that the main thread only
// hands them to the GPU.
std::vector<Bitmap> SmallerLevels(const Bitmap& image);

// The level below `image` alone. Of a band of rows that starts at an even row of a larger image, it gives
// that image's next level for the band's rows, but for a band of one row, which belongs to no row below.
Bitmap HalveOnce(const Bitmap& image);

// Rows `firstRow` onwards, `rows` of them, of `image` into the level below it, `half` (sized as HalveOnce
// makes it): the same rows as halving the whole, for a band that starts at an even row and is of an even
// height or the last. So the bands of a picture decoding side by side can each make their part.
void HalveRows(const Bitmap& image, int firstRow, int rows, Bitmap& half);

// A band of rows that starts at row `top` (an even one) of a larger image into that image's level below,
// `half` (sized as HalveOnce makes it), as far as the band reaches: so a decode that hands its rows on band
// by band makes the level below as it goes.
void HalveBandInto(const Bitmap& band, int top, Bitmap& half);

// How many levels a full chain has, the texture itself included.
int MipLevelCount(int width, int height);

}  // namespace hueloom
