/*
 * Converts between rings and unordered directed edges, and measures areas by summing over those
 * edges. Since the inside lies to the left, holes run clockwise and subtract themselves from the
 * sums. The search for an inscribed circle builds on these measurements.
 */
#include "bake/cutter/plane.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <queue>

namespace hueloom::bake {
namespace {

// Negative outside.
double DistanceToRim(const Boundary& boundary, Point p) {
  double nearest = INFINITY;
  for (const Edge& edge : boundary) {
    const Point along = edge.to - edge.from;
    // The clamp keeps the nearest spot on the edge itself. For the edge (0,0) to (10,0) and the
    // point (13,4), t falls from 1.3 to 1 and the distance is 5.
    const double t = std::clamp(Dot(p - edge.from, along) / Dot(along, along), 0.0, 1.0);
    const Point offset = p - (edge.from + along * t);
    nearest = std::min(nearest, Dot(offset, offset));
  }
  return WindingNumber(boundary, p) != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

// Each edge spans a signed triangle with the origin; their centroids are weighted by area. The
// total area must not be zero.
Point CentroidOf(const Boundary& boundary) {
  Point sum;
  for (const Edge& edge : boundary) sum = sum + (edge.from + edge.to) * Cross(edge.from, edge.to);
  return sum * (1 / (6 * AreaOf(boundary)));
}

}  // namespace

void Box::Include(Point p) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

Boundary EdgesOf(const std::vector<Ring>& rings) {
  Boundary edges;
  for (const Ring& ring : rings) {
    for (size_t i = 0; i < ring.size(); ++i) edges.push_back({ring[i], ring[(i + 1) % ring.size()]});
  }
  return edges;
}

std::vector<Ring> RingsOf(const Boundary& boundary) {
  // A corner where rings touch has several outgoing edges, hence a multimap.
  std::multimap<Point, Point> next;
  for (const Edge& edge : boundary) next.emplace(edge.from, edge.to);

  // Cutting a loop off whenever the walk meets itself keeps a hole apart from a ring that it touches.
  std::vector<Ring> rings;
  while (!next.empty()) {
    Ring walk{next.begin()->first};
    std::map<Point, size_t> visited{{walk[0], 0}};
    for (auto step = next.begin(); step != next.end(); step = next.find(walk.back())) {
      const auto [seen, isNew] = visited.emplace(step->second, walk.size());
      if (isNew) {
        walk.push_back(step->second);
      } else {
        // If the walk A B C D steps back to B, the ring B C D is cut off and the walk goes on from
        // A B.
        const size_t start = seen->second;
        rings.emplace_back(walk.begin() + static_cast<std::ptrdiff_t>(start), walk.end());
        for (; walk.size() > start + 1; walk.pop_back()) visited.erase(walk.back());
      }
      next.erase(step);
    }
  }
  std::stable_partition(rings.begin(), rings.end(),
                        [](const Ring& ring) { return AreaOf(EdgesOf({ring})) > 0; });
  return rings;
}

Box BoxOf(const Boundary& boundary) {
  Box box;
  // Starts are enough, because in closed loops each end is another edge's start.
  for (const Edge& edge : boundary) box.Include(edge.from);
  return box;
}

double AreaOf(const Boundary& boundary) {
  double twice = 0;
  for (const Edge& edge : boundary) twice += Cross(edge.from, edge.to);
  return twice / 2;
}

double LengthOf(const Boundary& boundary) {
  double length = 0;
  for (const Edge& edge : boundary) length += Length(edge.to - edge.from);
  return length;
}

int WindingNumber(const Boundary& boundary, Point p) {
  int winding = 0;
  for (const Edge& edge : boundary) {
    // A corner level with the point counts as below it, so a ray through that corner does not
    // count it twice, and level edges drop out.
    const bool startsBelow = edge.from.y <= p.y;
    if (startsBelow == (edge.to.y <= p.y)) continue;
    const double side = Cross(edge.to - edge.from, p - edge.from);
    // Counts crossings of a ray towards positive x: upward edges add one, downward ones subtract
    // one.
    if (startsBelow && side > 0) ++winding;
    if (!startsBelow && side < 0) --winding;
  }
  return winding;
}

Circle InscribedCircle(const Boundary& boundary) {
  constexpr double kTolerance = 4;
  constexpr double kPullToMiddle = 0.02;

  struct Cell {
    Circle circle;
    double half;
    double score;
    // The most that any spot in the cell could score: moving to a corner gains at most that
    // distance in radius, plus the pull's share.
    double bound() const { return score + half * std::numbers::sqrt2 * (1 + kPullToMiddle); }
    bool operator<(const Cell& o) const { return bound() < o.bound(); }
  };
  const Point middle = CentroidOf(boundary);
  const auto measure = [&](Point center, double half) {
    const double radius = DistanceToRim(boundary, center);
    // Being 100 from the middle costs 2, enough to settle near ties but not to hide a clearly
    // larger circle.
    return Cell{{center, radius}, half, radius - kPullToMiddle * Length(center - middle)};
  };

  const Box box = BoxOf(boundary);
  Cell best = measure((box.min + box.max) * 0.5, std::max(box.size().x, box.size().y) / 2);
  std::priority_queue<Cell> cells;
  cells.push(best);
  // Splits the most promising cell first and stops once none can beat the best score by more than
  // the tolerance.
  while (!cells.empty() && cells.top().bound() > best.score + kTolerance) {
    const Cell parent = cells.top();
    cells.pop();
    for (const Point corner : {Point{-1, -1}, Point{1, -1}, Point{-1, 1}, Point{1, 1}}) {
      const Cell cell = measure(parent.circle.center + corner * (parent.half / 2), parent.half / 2);
      if (cell.score > best.score) best = cell;
      cells.push(cell);
    }
  }
  // The circle carries its real radius, without the pull.
  return best.circle;
}

}  // namespace hueloom::bake
