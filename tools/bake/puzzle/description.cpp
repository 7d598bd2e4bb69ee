/*
 * Translates a finished cut into the puzzle's description: a mesh, a number and a position for
 * each piece, plus the glow groups. Describe first settles what depends on the whole cut, namely
 * the proportions and the chunk ids, and then describes the pieces one by one in the order of the
 * cut. Geometry stays in the cutter's plane until it is stored, when ToBoard converts it. Ids and
 * numbers can differ, so whatever refers to a chunk has to go through the list of ids.
 */
#include "bake/puzzle/description.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "bake/bake_error.h"
#include "formats/jigsaw_config_helper.h"

namespace hueloom::bake {
namespace {

constexpr double kPlanePerBoardUnit = kPlaneSize / 10;
constexpr Point kMiddle{kPlaneSize / 2, kPlaneSize / 2};
constexpr float kThickness = 0.1f;
// The first-puzzle guide teaches with the piece of this id.
constexpr int kGuideChunkId = 2;

// In ems, and how much of the inscribed circle they may fill.
constexpr double kDigitWidth = 0.6;
constexpr double kDigitHeight = 0.72;
constexpr double kLabelFill = 0.86;

// What shrinks with the pieces, in whole units of the cutter's plane.
struct Proportions {
  // 100 pieces give a side offset of 55 and labels of at most 320. The offset stays at 85 up to 41
  // pieces and at 35 from 247 on.
  explicit Proportions(int pieces)
      : sideOffset(std::round(std::clamp(550 / std::sqrt(pieces), 35.0, 85.0))),
        maxLabelSize(std::clamp(3200 / std::sqrt(pieces), 230.0, 440.0)) {}

  double sideOffset;
  double maxLabelSize;
};

float ToBoard(double length) {
  return static_cast<float>(length / kPlanePerBoardUnit);
}
// Only `offset` is converted; `z` is already in board units.
Vec3 ToBoard(Point offset, float z) {
  return {ToBoard(offset.x), ToBoard(offset.y), z};
}

// Clockwise triangles on the rings' corners, numbered in order; none unless they cover exactly the piece.
std::vector<int> TryTriangulate(const std::vector<Ring>& rings) try {
  std::map<Point, int> indices;
  int count = 0;
  for (const Ring& ring : rings) {
    // The count goes up even for a corner that is already known, which keeps its first index.
    // Later corners thus stay in step with the vertices of SetTop, which lists repeated ones
    // again.
    for (const Point corner : ring) indices.emplace(corner, count++);
  }
  std::vector<int> triangles;
  double area = 0;
  for (const auto& [a, b, c] : Geometry::Polygon(rings).Triangles()) {
    area += Cross(b - a, c - a) / 2;
    triangles.insert(triangles.end(), {indices.at(a), indices.at(c), indices.at(b)});
  }
  // An exact comparison: a gap or an overlap that changes the total area, however small, rejects
  // the result.
  return area == AreaOf(EdgesOf(rings)) ? triangles : std::vector<int>();
} catch (const BakeError&) {
  // A failed attempt looks like an empty result, so that Triangulate goes on to the next
  // direction.
  return {};
}

// GEOS bridges each hole leftwards to the outer ring, which can go wrong; another direction then serves.
std::vector<int> Triangulate(std::vector<Ring> rings) {
  for (int turn = 0; turn < 8; ++turn) {
    if (std::vector<int> triangles = TryTriangulate(rings); !triangles.empty()) return triangles;
    for (Ring& ring : rings) {
      // Turns by 45 degrees and stretches by the square root of 2: (1, 0) becomes (1, 1), then (0,
      // 2). Whole coordinates stay whole, which the exact area check relies on. The triangles are
      // indices, so they fit the unturned corners as well.
      for (Point& p : ring) p = {p.x - p.y, p.x + p.y};
    }
  }
  throw BakeError("a piece cannot be divided into triangles");
}

void SetTop(ChunkData& chunk, const Piece& piece, Point origin) {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  for (const Ring& ring : piece.rings) {
    for (const Point corner : ring) {
      vertices.push_back(ToBoard(corner - origin, -kThickness));
      // Texture coordinates refer to the whole picture, not to the piece's origin, so each piece
      // shows its own part of it.
      uvs.emplace_back(corner.x / kPlaneSize, corner.y / kPlaneSize);
    }
  }
  chunk.vertices_top = JigsawConfigHelper::VerticesToStr(vertices);
  chunk.uvs_top = JigsawConfigHelper::UVsToStr(uvs);
  chunk.triangles_top = JigsawConfigHelper::TrianglesToStr(Triangulate(piece.rings));
  // The outline is the first ring, whose corners are also the first vertices: 12 corners give {0,
  // 11}.
  chunk.outlineVertexInfo = {0, static_cast<int>(piece.rings[0].size()) - 1};
}

// The vertex colour is white at the top and black at the bottom: the weight of the top side colour.
void SetSides(ChunkData& chunk, const Piece& piece, Point origin, double sideOffset) {
  std::vector<Vec3> vertices;
  std::vector<Color32> colors;
  std::vector<int> triangles;
  for (const Ring& ring : piece.rings) {
    const auto first = static_cast<int>(vertices.size());
    for (size_t i = 0; i < ring.size(); ++i) {
      vertices.push_back(ToBoard(ring[i] - origin, -kThickness));
      vertices.push_back(ToBoard(ring[i] - origin - Point{0, sideOffset}, 0));
      colors.insert(colors.end(), {{255, 255, 255, 255}, {0, 0, 0, 255}});
      // Each corner has its top vertex at an even offset from `first` and its bottom vertex right
      // after it. In a first ring of 4 corners, the last one has top 6 and nextTop 0, which closes
      // the wall with 6, 0, 1 and 6, 1, 7.
      const int top = first + 2 * static_cast<int>(i);
      const int nextTop = first + 2 * static_cast<int>((i + 1) % ring.size());
      triangles.insert(triangles.end(), {top, nextTop, nextTop + 1, top, nextTop + 1, top + 1});
    }
  }
  chunk.vertices_side = JigsawConfigHelper::VerticesToStr(vertices);
  chunk.colors_side = JigsawConfigHelper::ColorsToStr(colors);
  chunk.triangles_side = JigsawConfigHelper::TrianglesToStr(triangles);
}

ChunkData DescribePiece(const Piece& piece, int id, int number, const Proportions& proportions) {
  const Point origin{std::round(piece.label.center.x), std::round(piece.label.center.y)};
  const double diagonal = std::hypot(kDigitWidth * std::to_string(number).size(), kDigitHeight);
  // The label's diagonal has to fit the filled share of the circle. Two digits have a diagonal of
  // about 1.4 ems, so a radius of 200 allows a size of 245 after rounding down, unless the maximum
  // is smaller.
  const double labelSize = std::min(proportions.maxLabelSize, 2 * kLabelFill * piece.label.radius / diagonal);

  ChunkData chunk;
  chunk.chunkId = id;
  chunk.number = number;
  // The board's middle is at zero. The chunk's own position is copied from this one below, so it
  // has to be set first.
  chunk.number_pos = SVector3(ToBoard(origin - kMiddle, 0));
  chunk.number_size = ToBoard(std::floor(labelSize));
  chunk.chunkTransform = {.chunkLocalPosition = chunk.number_pos, .topAndSideLocalScale = {1, 1, 1}};
  SetTop(chunk, piece, origin);
  SetSides(chunk, piece, origin, proportions.sideOffset);
  return chunk;
}

// An id is the piece's number, except that the guide's id goes to a stout piece near the middle.
std::vector<int> ChunkIds(const std::vector<Piece>& pieces) {
  std::vector<int> ids(pieces.size());
  std::iota(ids.begin(), ids.end(), 1);
  const auto remoteness = [](const Piece& piece) {
    // A large radius makes up for distance: a piece 400 away with radius 300 scores 100 and beats
    // one 200 away with radius 50, which scores 150.
    return Length(piece.label.center - kMiddle) - piece.label.radius;
  };
  // Swapping keeps the ids unique. If piece 4 of 5 is chosen, the ids become 1, 4, 3, 2, 5. With a
  // single piece, `at` throws std::out_of_range.
  std::swap(ids.at(kGuideChunkId - 1),
            ids[std::ranges::min_element(pieces, {}, remoteness) - pieces.begin()]);
  return ids;
}

JigsawGlowConfigData DescribeGlow(const std::vector<GlowGroup>& groups, const std::vector<int>& ids) {
  JigsawGlowConfigData glow{.iterations = 4, .globalColor = "FFF3D6", .intensity = 1.2f};
  glow.chunkGlowGroups.emplace();
  for (const GlowGroup& group : groups) {
    std::vector<int> members;
    // Groups hold indices into the cut's pieces; after the swap in ChunkIds, adding 1 would not
    // always give the id.
    for (const int piece : group.pieces) members.push_back(ids[piece]);
    glow.chunkGlowGroups->push_back({group.color.ToHex(), members});
  }
  return glow;
}

}  // namespace

JigsawMetaData Describe(const Cut& cut, int imageSize) {
  const Proportions proportions(static_cast<int>(cut.pieces.size()));
  const std::vector<int> ids = ChunkIds(cut.pieces);
  JigsawMetaData description{
      .version = 1,
      .imageWidth = imageSize,
      .imageHeight = imageSize,
      .sideThickness = kThickness,
      .sideOffset = ToBoard(proportions.sideOffset),
      .sideTopColor = "C4A88C",
      .sideBottomColor = "94785F",
      .finishRenderCameraData = JigsawFinishRenderCameraData{.localPosition = {0, 0, -10}},
  };
  description.chunkDatas.emplace();
  for (size_t i = 0; i < cut.pieces.size(); ++i) {
    description.chunkDatas->push_back(
        DescribePiece(cut.pieces[i], ids[i], static_cast<int>(i) + 1, proportions));
  }
  if (!cut.glowGroups.empty()) description.glowData = DescribeGlow(cut.glowGroups, ids);
  return description;
}

}  // namespace hueloom::bake
