#pragma once

#include <string_view>
#include <vector>

#include "bake/cutter/geometry.h"

namespace hueloom::bake {

// x' = xx x + xy y + x0, y' = yx x + yy y + y0: the order of SVG's matrix().
struct Affine {
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

  Point operator()(Point p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
  Affine operator*(const Affine& inner) const;
  double scale() const { return std::sqrt(std::abs(xx * yy - xy * yx)); }
};

struct Subpath {
  std::vector<Point> points;
  bool closed = false;
};

struct Pen {
  double width = 1;
  LineJoin join = LineJoin::Mitre;
  LineCap cap = LineCap::Butt;
  double mitreLimit = 4;
};

// Path data as cairo writes it (absolute M, L, C and Z), as straight segments in the cutter's plane.
std::vector<Subpath> FlattenPath(std::string_view data, const Affine& toPlane);

Geometry FilledArea(const std::vector<Subpath>& path, bool evenOdd);
Geometry StrokedArea(const std::vector<Subpath>& path, const Pen& pen);

}  // namespace hueloom::bake
