#pragma once

#include <algorithm>
#include <cstdint>

namespace hueloom {

// Whole pixels of a render target, from the bottom left; the far edges lie outside.
struct PixelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
  int64_t area() const { return isEmpty() ? 0 : int64_t{width()} * height(); }

  // The smallest rectangle that holds both.
  PixelRect Union(const PixelRect& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
  }
  PixelRect Intersection(const PixelRect& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
  }
  bool Overlaps(const PixelRect& other) const { return !Intersection(other).isEmpty(); }

  bool operator==(const PixelRect&) const = default;
};

}  // namespace hueloom
