/*
 * Turns the mosaic's regions into finished pieces and finds which pieces glow. Corners that lie on
 * a straight line are dropped first, for all regions together, and only then are labels placed and
 * pieces sorted. Glow groups refer to pieces by index, so they must be computed after the sorting,
 * and the order may not change afterwards.
 */
#include "bake/cutter/finishing.h"

#include <algorithm>
#include <set>

#include "bake/bake_error.h"

namespace hueloom::bake {
namespace {

// As far as rounding to whole numbers can push a corner off a straight line.
constexpr double kRoundingNoise = 0.75;

// Decided for the whole mosaic at once, so that both sides of an edge lose the same corners.
std::set<Point> NeedlessCorners(const Mosaic& mosaic) {
  std::map<Point, std::set<Point>> links;
  for (const auto& [id, region] : mosaic.regions()) {
    for (const Edge& edge : region.boundary) {
      links[edge.from].insert(edge.to);
      links[edge.to].insert(edge.from);
    }
  }
  std::set<Point> needless;
  for (const auto& [corner, ends] : links) {
    // Where three or more edges meet, the corner belongs to several regions' outlines and has to
    // stay.
    if (ends.size() != 2) continue;
    const Point a = *ends.begin();
    const Point b = *ends.rbegin();
    const bool isFrameCorner = std::fmod(corner.x, kPlaneSize) == 0 && std::fmod(corner.y, kPlaneSize) == 0;
    // The negative dot product puts the corner between its neighbours; the cross product divided
    // by the length is its distance from their line. With a = (0,0), b = (10,1) and the corner
    // (5,0) that is 5 / 10.05, about 0.5, so the corner goes.
    const bool isStraight = Dot(a - corner, b - corner) < 0 &&
                            std::abs(Cross(b - a, corner - a)) <= kRoundingNoise * Length(b - a);
    // If a and b are already linked, dropping the corner would flatten a triangle into a doubled
    // edge.
    if (isFrameCorner || !isStraight || links[a].contains(b)) continue;
    needless.insert(corner);
    // The neighbours are linked to each other, so that later corners are judged by the outline as
    // thinned so far.
    for (const auto& [end, other] : {std::pair(a, b), std::pair(b, a)}) {
      links[end].erase(corner);
      links[end].insert(other);
    }
  }
  return needless;
}

void SortForReading(std::vector<Piece>& pieces) {
  // About 0.8 times the root of the piece count gives the rows: 100 pieces make 8. Rows run from
  // the greatest y down, each by ascending x.
  const double rowHeight = kPlaneSize / std::max(1.0, std::round(0.8 * std::sqrt(pieces.size())));
  std::ranges::stable_sort(pieces, {}, [&](const Piece& piece) {
    return std::pair(-std::floor(piece.label.center.y / rowHeight), piece.label.center.x);
  });
}

}  // namespace

std::vector<Piece> FinishPieces(const Mosaic& mosaic) {
  const std::set<Point> needless = NeedlessCorners(mosaic);
  std::vector<Piece> pieces;
  double area = 0;
  for (const auto& [id, region] : mosaic.regions()) {
    std::vector<Ring> rings = RingsOf(region.boundary);
    for (Ring& ring : rings) std::erase_if(ring, [&](Point corner) { return needless.contains(corner); });
    const Boundary boundary = EdgesOf(rings);
    area += AreaOf(boundary);
    pieces.push_back({std::move(rings), InscribedCircle(boundary), region.shape});
  }
  // An exact comparison, which relies on corners with whole coordinates, whose areas add up
  // without rounding.
  if (area != kPlaneSize * kPlaneSize) throw BakeError("the pieces do not tile the board");
  SortForReading(pieces);
  return pieces;
}

std::vector<GlowGroup> FindGlowGroups(const std::vector<Piece>& pieces, const std::vector<Shape>& shapes) {
  std::map<int, std::vector<const Shape*>> marked;
  for (const Shape& shape : shapes) {
    if (shape.glow != kNoGlow) marked[shape.glow].push_back(&shape);
  }

  std::vector<GlowGroup> groups;
  for (const auto& [glow, members] : marked) {
    const auto brightness = [](const Shape* shape) {
      return shape->color.r + shape->color.g + shape->color.b;
    };
    GlowGroup group{(*std::ranges::max_element(members, {}, brightness))->color, {}};
    for (size_t i = 0; i < pieces.size(); ++i) {
      // Bare paper has an index one past the picture's own shapes, so `shapes` must end with the
      // paper, as the cutter's list does.
      if (shapes[pieces[i].shape].glow == glow) group.pieces.push_back(static_cast<int>(i));
    }
    // Fixed before the loop, which fills the same list: testing the list itself would stop at the
    // first piece found.
    const bool hasOwnPieces = !group.pieces.empty();
    for (size_t i = 0; i < pieces.size() && !hasOwnPieces; ++i) {
      const Boundary boundary = EdgesOf(pieces[i].rings);
      const auto isOnPiece = [&](const Shape* shape) {
        return WindingNumber(boundary, shape->area.PointInside()) != 0;
      };
      if (std::ranges::any_of(members, isOnPiece)) group.pieces.push_back(static_cast<int>(i));
    }
    if (!group.pieces.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace hueloom::bake
