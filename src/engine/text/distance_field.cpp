#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace hueloom {
namespace {

// The point of the outline that is nearest to a pixel, as far as is known yet.
struct Nearest {
  float x = 0;
  float y = 0;
  float squaredDistance = 1e9f;
};

// A partly covered pixel lies on the outline: its coverage says how far from its centre, and the
// gradient in which direction. That sub-pixel position is what keeps enlarged glyphs smooth.
void SeedOutline(const std::uint8_t* coverage, int width, int height, Nearest* nearest) {
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const std::uint8_t* c = coverage + std::ptrdiff_t{y} * width + x;
      const bool besideEmpty = !c[-1] || !c[1] || !c[-width] || !c[width];
      if (*c == 0 || (*c == 255 && !besideEmpty)) continue;

      const int rising = c[width + 1] - c[-width - 1];
      const int falling = c[-width + 1] - c[width - 1];
      const float dx = rising + falling + 2 * (c[1] - c[-1]);
      const float dy = rising - falling + 2 * (c[width] - c[-width]);
      const float depth = *c / 255.0f - 0.5f;
      const float step = depth / std::max(std::sqrt(dx * dx + dy * dy), 1.0f);
      nearest[y * width + x] = {x - dx * step, y - dy * step, depth * depth};
    }
  }
}

// Hands each pixel the best outline point of the neighbours already visited in this direction.
void Sweep(Nearest* nearest, int width, int height, int direction) {
  const int neighbours[] = {-1, -width - 1, -width, -width + 1};
  for (int row = 1; row < height - 1; ++row) {
    const int y = direction > 0 ? row : height - 1 - row;
    for (int column = 1; column < width - 1; ++column) {
      const int x = direction > 0 ? column : width - 1 - column;
      Nearest* here = nearest + std::ptrdiff_t{y} * width + x;
      for (const int neighbour : neighbours) {
        const Nearest& other = here[std::ptrdiff_t{neighbour} * direction];
        if (other.squaredDistance >= 1e9f) continue;
        const float squared = (other.x - x) * (other.x - x) + (other.y - y) * (other.y - y);
        if (squared < here->squaredDistance) *here = {other.x, other.y, squared};
      }
    }
  }
}

}  // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height,
                                            float spread) {
  std::vector<Nearest> nearest(coverage.size());
  SeedOutline(coverage.data(), width, height, nearest.data());
  for (const int direction : {1, -1, 1}) Sweep(nearest.data(), width, height, direction);

  std::vector<std::uint8_t> field(coverage.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    const float distance = std::min(std::sqrt(nearest[i].squaredDistance) / spread, 1.0f);
    field[i] = static_cast<std::uint8_t>(128 + (coverage[i] >= 128 ? 127.5f : -127.5f) * distance);
  }
  return field;
}

}  // namespace hueloom
