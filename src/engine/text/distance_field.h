#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hueloom {

// Turns an anti-aliased coverage image into signed distances of the same size: 128 on the outline,
// 255 at `spread` pixels inside it and 0 at `spread` pixels outside.
std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height,
                                            float spread);

}  // namespace hueloom
