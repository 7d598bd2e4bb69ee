/*
 * Wraps the GEOS C library so that the cutter can work with values and exceptions instead of raw
 * handles and null results. Points go in as coordinate sequences, operations answer new Geometry
 * objects, and Rings, Triangles and PointInside bring plain points back out. Every call goes
 * through a context of the current thread, which also keeps the last error message for the
 * exception. Results that may be mixed collections pass through Polygons, which keeps only the
 * areas.
 */
#include "bake/cutter/geometry.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <algorithm>
#include <string>

#include "bake/bake_error.h"

namespace hueloom::bake {
namespace {

// Round joins and caps are drawn with one segment for every 9 degrees.
constexpr int kSegmentsPerQuarterCircle = 10;

struct Context {
  Context() {
    const auto remember = [](const char* message, void* self) {
      static_cast<Context*>(self)->error = message;
    };
    // GEOS keeps this pointer for as long as the handle lives, so a Context must stay at its
    // address.
    GEOSContext_setErrorMessageHandler_r(handle, remember, this);
  }
  ~Context() { GEOS_finish_r(handle); }

  GEOSContextHandle_t handle = GEOS_init_r();
  std::string error;
};

// A GEOS context may not serve two threads at once, and pictures are cut on several. One per
// thread avoids locks and keeps their error messages apart.
thread_local Context context;

// GEOS reports failure as a null result after calling the message handler, so the remembered text
// belongs to the call that just failed.
template <class T>
T* Checked(T* result) {
  if (!result) throw BakeError("geometry error: " + context.error);
  return result;
}

// Takes the points by value because closing appends the first one again. GEOS reads the buffer as
// packed x, y pairs, so Point must be exactly two doubles, and the list may not be empty.
GEOSCoordSequence* ToSequence(std::vector<Point> points, bool closed) {
  if (closed) points.push_back(points.front());
  return Checked(GEOSCoordSeq_copyFromBuffer_r(context.handle, &points[0].x, points.size(), false, false));
}

Ring ToRing(const GEOSGeometry* line, bool counterClockwise) {
  const GEOSCoordSequence* sequence = Checked(GEOSGeom_getCoordSeq_r(context.handle, line));
  unsigned size = 0;
  GEOSCoordSeq_getSize_r(context.handle, sequence, &size);
  Ring ring(size);
  GEOSCoordSeq_copyToBuffer_r(context.handle, sequence, &ring[0].x, false, false);
  // GEOS repeats the first point at the end of a ring; a Ring here leaves it out. The sign of the
  // area then tells the direction, positive being counter-clockwise.
  ring.pop_back();
  if ((AreaOf(EdgesOf({ring})) > 0) != counterClockwise) std::ranges::reverse(ring);
  return ring;
}

}  // namespace

// Takes ownership of the handle. A null handle throws here, so the operations below need no checks
// of their own on what they wrap.
Geometry::Geometry(GEOSGeometry* owned)
    : m_handle(Checked(owned), [](GEOSGeometry* geometry) { GEOSGeom_destroy_r(context.handle, geometry); }) {
}

Geometry Geometry::Line(const std::vector<Point>& points, bool closed) {
  return Geometry(GEOSGeom_createLineString_r(context.handle, ToSequence(points, closed)));
}

Geometry Geometry::Polygon(const std::vector<Ring>& rings) {
  std::vector<GEOSGeometry*> loops;
  loops.reserve(rings.size());
  for (const Ring& ring : rings) {
    loops.push_back(Checked(GEOSGeom_createLinearRing_r(context.handle, ToSequence(ring, true))));
  }
  // The first ring is the outer one and the rest are holes, so there must be at least one. The
  // polygon takes over the loops, which is why they are not destroyed here.
  return Geometry(GEOSGeom_createPolygon_r(context.handle, loops[0], loops.data() + 1, loops.size() - 1));
}

Geometry Geometry::Collection(const std::vector<Geometry>& parts) {
  std::vector<GEOSGeometry*> copies;
  copies.reserve(parts.size());
  // A collection takes ownership of its members, so it gets clones and the parts stay usable.
  for (const Geometry& part : parts) copies.push_back(GEOSGeom_clone_r(context.handle, part.m_handle.get()));
  return Geometry(
      GEOSGeom_createCollection_r(context.handle, GEOS_GEOMETRYCOLLECTION, copies.data(), copies.size()));
}

std::vector<Geometry> Geometry::VoronoiCells(const std::vector<Point>& sites) {
  // Only the bounding box of this diagonal counts: it reaches one plane size beyond the board on
  // every side, so the cells cover the board.
  const Geometry extent = Line({{-kPlaneSize, -kPlaneSize}, {2 * kPlaneSize, 2 * kPlaneSize}}, false);
  // GEOS takes the vertices of any geometry as sites, so a line through them will do; it needs at
  // least two.
  const Geometry points = Line(sites, false);
  return Geometry(
             GEOSVoronoiDiagram_r(context.handle, points.m_handle.get(), extent.m_handle.get(), 0, false))
      .Polygons();
}

std::vector<Triangle> Geometry::Delaunay(const std::vector<Point>& sites) {
  const Geometry points = Line(sites, false);
  return Geometry(GEOSDelaunayTriangulation_r(context.handle, points.m_handle.get(), 0, false)).AsTriangles();
}

Geometry Geometry::Buffer(double distance, LineJoin join, LineCap cap, double mitreLimit) const {
  Geometry buffer(GEOSBufferWithStyle_r(context.handle, m_handle.get(), distance, kSegmentsPerQuarterCircle,
                                        static_cast<int>(cap), static_cast<int>(join), mitreLimit));
  // The answer is 1 for valid, 0 for invalid and 2 for a failed test, hence the comparison with 1.
  // A repair can leave stray lines, which Polygons drops before Union joins the rest.
  if (GEOSisValid_r(context.handle, buffer.m_handle.get()) == 1) return buffer;
  // Now and then a mitred buffer crosses itself.
  return Collection(Geometry(GEOSMakeValid_r(context.handle, buffer.m_handle.get())).Polygons()).Union();
}

Geometry Geometry::Intersection(const Geometry& other) const {
  return Geometry(GEOSIntersection_r(context.handle, m_handle.get(), other.m_handle.get()));
}

Geometry Geometry::Difference(const Geometry& other) const {
  return Geometry(GEOSDifference_r(context.handle, m_handle.get(), other.m_handle.get()));
}

Geometry Geometry::Union() const {
  return Geometry(GEOSUnaryUnion_r(context.handle, m_handle.get()));
}

Geometry Geometry::Outline() const {
  return Geometry(GEOSBoundary_r(context.handle, m_handle.get()));
}

Geometry Geometry::Smoothed(double tolerance) const {
  // Simplifying keeps the ends of each line, so segments are first joined into the longest lines
  // possible; otherwise every short segment would stay as it is.
  const Geometry joined(GEOSLineMerge_r(context.handle, m_handle.get()));
  return Geometry(GEOSSimplify_r(context.handle, joined.m_handle.get(), tolerance));
}

std::vector<Geometry> Geometry::Faces() const {
  // Polygonizing finds faces only between lines that meet at their ends. The union splits them at
  // each crossing and, with grid size 1, rounds the corners to whole coordinates.
  const Geometry crossed(GEOSUnaryUnionPrec_r(context.handle, m_handle.get(), 1));
  const GEOSGeometry* lines = crossed.m_handle.get();
  return Geometry(GEOSPolygonize_r(context.handle, &lines, 1)).Polygons();
}

std::vector<Geometry> Geometry::Polygons() const {
  if (empty()) return {};
  const int type = GEOSGeomTypeId_r(context.handle, m_handle.get());
  if (type == GEOS_POLYGON) return {*this};
  if (type != GEOS_MULTIPOLYGON && type != GEOS_GEOMETRYCOLLECTION) return {};

  std::vector<Geometry> polygons;
  for (int i = 0; i < GEOSGetNumGeometries_r(context.handle, m_handle.get()); ++i) {
    // The member still belongs to the collection, so it is wrapped together with *this and not as
    // an owned handle. The recursion reaches polygons in nested collections; points and lines
    // yield nothing.
    const auto inner = Geometry(*this, GEOSGetGeometryN_r(context.handle, m_handle.get(), i)).Polygons();
    polygons.insert(polygons.end(), inner.begin(), inner.end());
  }
  return polygons;
}

std::vector<Ring> Geometry::Rings() const {
  std::vector<Ring> rings{ToRing(Checked(GEOSGetExteriorRing_r(context.handle, m_handle.get())), true)};
  for (int i = 0; i < GEOSGetNumInteriorRings_r(context.handle, m_handle.get()); ++i) {
    rings.push_back(ToRing(GEOSGetInteriorRingN_r(context.handle, m_handle.get(), i), false));
  }
  return rings;
}

std::vector<Triangle> Geometry::Triangles() const {
  // The constrained triangulation keeps the polygon's own edges, so the triangles fill it without
  // covering its holes.
  return Geometry(GEOSConstrainedDelaunayTriangulation_r(context.handle, m_handle.get())).AsTriangles();
}

std::vector<Triangle> Geometry::AsTriangles() const {
  std::vector<Triangle> triangles;
  for (const Geometry& polygon : Polygons()) {
    // Rings has removed the closing point, so a triangle has exactly three corners,
    // counter-clockwise.
    const Ring corners = polygon.Rings()[0];
    triangles.push_back({corners[0], corners[1], corners[2]});
  }
  return triangles;
}

Point Geometry::PointInside() const {
  // Unlike the centroid, this point lies on the shape even if it is hollow or curved.
  const Geometry inside(GEOSPointOnSurface_r(context.handle, m_handle.get()));
  Point point;
  GEOSGeomGetX_r(context.handle, inside.m_handle.get(), &point.x);
  GEOSGeomGetY_r(context.handle, inside.m_handle.get(), &point.y);
  return point;
}

bool Geometry::empty() const {
  // A failed call answers 2 and so counts as empty.
  return GEOSisEmpty_r(context.handle, m_handle.get()) != 0;
}

double Geometry::area() const {
  double area = 0;
  GEOSArea_r(context.handle, m_handle.get(), &area);
  return area;
}

double Geometry::length() const {
  double length = 0;
  GEOSLength_r(context.handle, m_handle.get(), &length);
  return length;
}

}  // namespace hueloom::bake
