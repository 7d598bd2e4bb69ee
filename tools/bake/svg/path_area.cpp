/*
 * Turns path data into points in the cutter's plane, and those into areas. FlattenPath replaces
 * curves by short segments, and its subpaths feed both FilledArea, which sorts faces by winding
 * number, and StrokedArea, which widens the lines.
 */
#include "bake/svg/path_area.h"

#include <algorithm>

#include "bake/svg/svg_document.h"

namespace hueloom::bake {
namespace {

// About a pixel at the board's deepest zoom.
constexpr double kFlatness = 1.5;
constexpr double kMaxStepsPerCurve = 200;

// The curve starts at the last point already there, so the list must not be empty.
void AppendCurve(std::vector<Point>& points, Point b, Point c, Point d) {
  const Point a = points.back();
  const double bend = std::max(Length(a - b * 2 + c), Length(b - c * 2 + d));
  // The number of equal steps that keeps the segments within kFlatness of the curve: a bend of 200
  // gives sqrt(0.75 * 200 / 1.5) = 10 steps. A straight curve still gets one, so that its end
  // point is added.
  const auto steps =
      static_cast<int>(std::clamp(std::ceil(std::sqrt(0.75 * bend / kFlatness)), 1.0, kMaxStepsPerCurve));
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double u = 1 - t;
    points.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
  }
}

}  // namespace

// The product applies inner first, then this one.
Affine Affine::operator*(const Affine& inner) const {
  const Point origin = (*this)({inner.x0, inner.y0});
  return {xx * inner.xx + xy * inner.yx,
          yx * inner.xx + yy * inner.yx,
          xx * inner.xy + xy * inner.yy,
          yx * inner.xy + yy * inner.yy,
          origin.x,
          origin.y};
}

std::vector<Subpath> FlattenPath(std::string_view data, const Affine& toPlane) {
  constexpr std::string_view kCommands = "MLCZ";
  std::vector<Subpath> path;
  for (size_t at = data.find('M'); at != data.npos;) {
    const char command = data[at];
    const size_t next = data.find_first_of(kCommands, at + 1);
    // After the last command next is npos; the oversized count makes substr stop at the end of the
    // data, and the loop ends. Too few numbers for a command make at() throw.
    const std::vector<double> numbers = NumbersIn(data.substr(at + 1, next - at - 1));
    const auto point = [&](size_t i) { return toPlane({numbers.at(2 * i), numbers.at(2 * i + 1)}); };
    if (command == 'M') path.push_back({{point(0)}});
    if (command == 'L') path.back().points.push_back(point(0));
    if (command == 'C') AppendCurve(path.back().points, point(0), point(1), point(2));
    if (command == 'Z') path.back().closed = true;
    at = next;
  }
  // A lone point has no segment to fill or stroke.
  std::erase_if(path, [](const Subpath& subpath) { return subpath.points.size() < 2; });
  return path;
}

Geometry FilledArea(const std::vector<Subpath>& path, bool evenOdd) {
  std::vector<Ring> rings;
  std::vector<Geometry> lines;
  for (const Subpath& subpath : path) {
    rings.push_back(subpath.points);
    // Closed whatever the subpath says, since SVG fills an open subpath as if its ends were
    // joined.
    lines.push_back(Geometry::Line(subpath.points, true));
  }
  const Boundary edges = EdgesOf(rings);
  std::vector<Geometry> faces = Geometry::Collection(lines).Faces();
  std::erase_if(faces, [&](const Geometry& face) {
    // The winding number is the same all over a face, so one inside point decides. Of two nested
    // squares drawn in the same direction, the inner has winding 2: the nonzero rule keeps it and
    // even-odd drops it.
    const int winding = WindingNumber(edges, face.PointInside());
    return (evenOdd ? winding % 2 : winding) == 0;
  });
  return faces.size() == 1 ? faces[0] : Geometry::Collection(faces).Union();
}

Geometry StrokedArea(const std::vector<Subpath>& path, const Pen& pen) {
  std::vector<Geometry> lines;
  lines.reserve(path.size());
  for (const Subpath& subpath : path) lines.push_back(Geometry::Line(subpath.points, subpath.closed));
  return Geometry::Collection(lines).Buffer(pen.width / 2, pen.join, pen.cap, pen.mitreLimit);
}

}  // namespace hueloom::bake
