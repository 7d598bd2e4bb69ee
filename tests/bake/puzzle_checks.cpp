/*
 * Parses a puzzle file and checks its geometry in whole thousandths, so that edges can be matched
 * by exact equality. Each top face is reduced to the rim left when the edges shared by its
 * triangles cancel out, and the rims of the pieces are then cancelled against each other in the
 * same way, which should leave just the border of the board. The wall, label and sturdiness of a
 * piece are checked against its rim on the way. The checks are non-fatal, so one run can report
 * several bad pieces.
 */
#include "bake/puzzle_checks.h"

#include <gtest/gtest.h>

#include "bake/cutter/geometry.h"
#include "formats/jigsaw_config_helper.h"
#include "formats/jigsaw_data_parser.h"

namespace hueloom::test {
namespace {

using namespace bake;

// In thousandths of a board unit, in which the checks can be exact.
constexpr double kHalfBoard = 5000;

// Rounding lets corners that differ by float noise compare equal: 1.2340001 and 1.2339999 both
// become 1234. The z coordinate is dropped.
Point Thousandths(Vec3 v) {
  return {std::round(v.x * 1000.0), std::round(v.y * 1000.0)};
}

// Two faces that share an edge run along it in opposite directions; what remains is the rim of them all.
void Toggle(std::multiset<Edge>& rim, const Edge& edge) {
  // One twin is removed at a time, so an edge that occurs twice in the same direction stays in the
  // set and shows up in the rim.
  if (const auto twin = rim.find(edge.Reversed()); twin != rim.end()) {
    rim.erase(twin);
  } else {
    rim.insert(edge);
  }
}

void ExpectSides(const ChunkData& chunk, const JigsawMetaData& puzzle, size_t rimEdges) {
  const auto vertices = JigsawConfigHelper::StrToVertices(chunk.vertices_side);
  const auto triangles = JigsawConfigHelper::StrToTriangles(chunk.triangles_side);
  EXPECT_EQ(JigsawConfigHelper::StrToColors(chunk.colors_side).size(), vertices.size());
  // Each rim edge carries one wall quad, that is two triangles or six indices: a rim of 40 edges
  // needs 240.
  EXPECT_EQ(triangles.size(), 6 * rimEdges);
  EXPECT_GE(std::ranges::min(triangles), 0);
  EXPECT_LT(std::ranges::max(triangles), std::ssize(vertices));
  EXPECT_EQ(std::ranges::min(vertices, {}, [](Vec3 v) { return v.z; }).z, -puzzle.sideThickness);
  EXPECT_EQ(std::ranges::max(vertices, {}, [](Vec3 v) { return v.z; }).z, 0);
}

void ExpectLabel(const ChunkData& chunk, const Geometry& top) {
  EXPECT_GE(chunk.number_size, 0.09f);
  const Point center = Thousandths(chunk.number_pos.ToVec3());
  // Half the box kept for the digits: number 12 at size 0.1 needs 0.3 * 2 * 100 = 60 across and 36
  // up.
  const Point half = Point{0.3 * std::to_string(chunk.number).size(), 0.36} * (chunk.number_size * 1000);
  const Point other{half.x, -half.y};
  // Nothing of the box may remain outside the top face, so a label over a hole fails too.
  EXPECT_TRUE(Geometry::Polygon({{center - half, center + other, center + half, center - other}})
                  .Difference(top)
                  .empty());
}

void ExpectSturdy(const Geometry& top) {
  constexpr double kHalfWidth = 15;
  // Shrinking by 15 removes whatever is narrower than 30, so a body joined by a thinner neck falls
  // into two parts.
  const Geometry core = top.Buffer(-kHalfWidth, LineJoin::Round);
  const auto isBody = [](const Geometry& part) { return part.area() > 100 * 100; };
  EXPECT_EQ(std::ranges::count_if(core.Polygons(), isBody), 1) << "a neck";
  // Growing back by 3 more than was shrunk forgives small corners. Half the perimeter stands for
  // the length of what is left: a 150 by 10 strip counts as 160 and passes.
  for (const Geometry& thin : top.Difference(core.Buffer(kHalfWidth + 3, LineJoin::Round)).Polygons()) {
    EXPECT_LT(thin.length() / 2, 200) << "a spur at " << thin.PointInside().x << ", " << thin.PointInside().y;
  }
}

// Answers the rim of the top face, counter-clockwise.
Boundary ExpectSlab(const ChunkData& chunk, const JigsawMetaData& puzzle) {
  const Point slot = Thousandths(chunk.chunkTransform.value().chunkLocalPosition.ToVec3());
  const auto uvs = JigsawConfigHelper::StrToUVs(chunk.uvs_top);
  std::vector<Point> corners;
  for (const Vec3 vertex : JigsawConfigHelper::StrToVertices(chunk.vertices_top)) {
    // One corner is pushed per vertex, so the size is the index of the current vertex. A uv of
    // 0.75 must lie at 7.5 - 5 = 2.5, or 2500.
    const Vec2 uv = uvs.at(corners.size());
    corners.push_back(slot + Thousandths(vertex));
    EXPECT_EQ(corners.back(), Thousandths({uv * 10.0f - 5.0f, 0}));
  }

  std::multiset<Edge> edges;
  const auto indices = JigsawConfigHelper::StrToTriangles(chunk.triangles_top);
  for (size_t i = 0; i < indices.size(); i += 3) {
    // The indices run clockwise as seen from the front, so reading them backwards gives a ring of
    // positive area.
    const Ring backwards{corners.at(indices.at(i + 2)), corners.at(indices[i + 1]), corners.at(indices[i])};
    EXPECT_GE(AreaOf(EdgesOf({backwards})), 0) << "a triangle faces away";
    for (const Edge& edge : EdgesOf({backwards})) Toggle(edges, edge);
  }
  Boundary rim(edges.begin(), edges.end());
  const std::vector<Ring> rings = RingsOf(rim);
  // Holes run the other way round and have negative area, so exactly one positive ring means a
  // face in one part.
  EXPECT_EQ(std::ranges::count_if(rings, [](const Ring& ring) { return AreaOf(EdgesOf({ring})) > 0; }), 1);

  // Both ends of the range belong to the outline.
  const auto [first, last] = chunk.outlineVertexInfo.value();
  Ring outline;
  for (int i = first; i <= last; ++i) outline.push_back(corners.at(i));
  EXPECT_EQ(AreaOf(EdgesOf({outline})), AreaOf(EdgesOf({rings.at(0)})));

  ExpectSides(chunk, puzzle, rim.size());
  ExpectLabel(chunk, Geometry::Polygon(rings));
  ExpectSturdy(Geometry::Polygon(rings));
  return rim;
}

}  // namespace

JigsawMetaData ExpectSoundPuzzle(ByteView file) {
  JigsawMetaData puzzle = JigsawDataParser::ToJigsawData(file).value().metaData.value();
  std::multiset<Edge> frame;
  std::set<int> ids;
  for (const ChunkData& chunk : puzzle.chunkDatas.value()) {
    SCOPED_TRACE("piece " + std::to_string(chunk.number));
    EXPECT_TRUE(ids.insert(chunk.chunkId).second);
    // Numbers must count up from 1 in file order. A repeated id does not grow the set, so it fails
    // this check for the later pieces as well.
    EXPECT_EQ(chunk.number, std::ssize(ids));
    for (const Edge& edge : ExpectSlab(chunk, puzzle)) Toggle(frame, edge);
  }

  // With every triangle facing the front, a rim that is just the frame leaves room for neither gap nor
  // overlap.
  EXPECT_EQ(AreaOf({frame.begin(), frame.end()}), 4 * kHalfBoard * kHalfBoard);
  // Two ends on the same side add up to twice its coordinate, as in 5000 + 5000, while an edge
  // across the board gives a smaller sum.
  for (const auto& [from, to] : frame) {
    EXPECT_TRUE(std::abs(from.x + to.x) == 2 * kHalfBoard || std::abs(from.y + to.y) == 2 * kHalfBoard);
  }
  if (puzzle.glowData) {
    for (const auto& group : puzzle.glowData->chunkGlowGroups.value()) {
      for (const int id : group.chunkIDs.value()) EXPECT_TRUE(ids.contains(id));
    }
  }
  return puzzle;
}

}  // namespace hueloom::test
