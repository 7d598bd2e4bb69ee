#pragma once

#include <array>
#include <memory>
#include <vector>

#include "bake/cutter/plane.h"

struct GEOSGeom_t;

namespace hueloom::bake {

enum class LineCap { Round = 1, Butt, Square };
enum class LineJoin { Round = 1, Mitre, Bevel };

using Triangle = std::array<Point, 3>;

// An immutable GEOS geometry, cheap to copy. It stays on the thread that made it. Failures throw BakeError.
class Geometry {
 public:
  static Geometry Line(const std::vector<Point>& points, bool closed);
  // The outer ring, then the holes.
  static Geometry Polygon(const std::vector<Ring>& rings);
  static Geometry Collection(const std::vector<Geometry>& parts);
  // One cell for each of two or more sites; together they cover the plane.
  static std::vector<Geometry> VoronoiCells(const std::vector<Point>& sites);
  static std::vector<Triangle> Delaunay(const std::vector<Point>& sites);

  Geometry Buffer(double distance, LineJoin join, LineCap cap = LineCap::Round, double mitreLimit = 6) const;
  Geometry Intersection(const Geometry& other) const;
  Geometry Difference(const Geometry& other) const;
  Geometry Union() const;
  Geometry Outline() const;
  // Of lines: joined end to end, and straightened wherever they wander by less than the tolerance.
  Geometry Smoothed(double tolerance) const;

  // The polygons that these lines enclose, once they are crossed and rounded to whole numbers.
  std::vector<Geometry> Faces() const;
  // The polygons of a geometry, without any lines or points.
  std::vector<Geometry> Polygons() const;
  // Of a polygon: the outer ring (counter-clockwise), then the holes (clockwise).
  std::vector<Ring> Rings() const;
  // Of a polygon: a constrained Delaunay triangulation on its own corners.
  std::vector<Triangle> Triangles() const;

  Point PointInside() const;
  bool empty() const;
  double area() const;
  double length() const;

 private:
  explicit Geometry(GEOSGeom_t* owned);
  Geometry(const Geometry& whole, const GEOSGeom_t* part) : m_handle(whole.m_handle, part) {}

  std::vector<Triangle> AsTriangles() const;

  std::shared_ptr<const GEOSGeom_t> m_handle;
};

}  // namespace hueloom::bake
