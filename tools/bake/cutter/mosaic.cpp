/*
 * Keeps a set of regions in step with an index from each directed edge to its region, so that
 * looking up an edge reversed finds the neighbour across it. Carving rebuilds everything: outlines
 * and stencil cuts become lines, the faces between them are matched to a parent region and a
 * stencil, and faces that belong together are joined again. Merging instead edits the two regions
 * and the index in place.
 */
#include "bake/cutter/mosaic.h"

#include <algorithm>

namespace hueloom::bake {
namespace {

// A cut runs this far past the rim of its region, so that it still crosses the rim after rounding.
constexpr double kOvershoot = 2.5;

// Finds the first of some areas that holds a point.
class AreaFinder {
 public:
  // std::move is only a cast here; the pair takes the boundary over after BoxOf has read it.
  void Add(Boundary boundary) { m_areas.emplace_back(BoxOf(boundary), std::move(boundary)); }

  void Add(const Geometry& area) {
    std::vector<Ring> rings;
    for (const Geometry& polygon : area.Polygons())
      std::ranges::move(polygon.Rings(), std::back_inserter(rings));
    // An area without polygons is added too, so that Find's index stays the position in the order
    // of adding. Its empty box contains no point.
    Add(EdgesOf(rings));
  }

  // -1 when there is none.
  int Find(Point p) const {
    for (size_t i = 0; i < m_areas.size(); ++i) {
      // The box test spares most distant areas the walk over all their edges.
      if (m_areas[i].first.Contains(p) && WindingNumber(m_areas[i].second, p) != 0)
        return static_cast<int>(i);
    }
    return -1;
  }

 private:
  std::vector<std::pair<Box, Boundary>> m_areas;
};

}  // namespace

size_t Mosaic::EdgeHash::operator()(const Edge& edge) const {
  size_t hash = 0;
  // Rounding may give close edges the same hash, which equality then tells apart. It also hashes
  // -0.0 and 0.0 alike, as they compare equal.
  for (const double part : {edge.from.x, edge.from.y, edge.to.x, edge.to.y})
    hash = hash * 65599 + std::lround(part);
  return hash;
}

Mosaic::Mosaic() {
  const Boundary frame = EdgesOf({{{0, 0}, {kPlaneSize, 0}, {kPlaneSize, kPlaneSize}, {0, kPlaneSize}}});
  Reset({{frame, AreaOf(frame)}});
}

std::map<int, double> Mosaic::Neighbours(int id) const {
  std::map<int, double> borders;
  for (const Edge& edge : m_regions.at(id).boundary) {
    // Two regions can share many edges, even in separate stretches, so the lengths add up.
    if (const auto other = Across(edge)) borders[*other] += Length(edge.to - edge.from);
  }
  return borders;
}

std::optional<int> Mosaic::Across(const Edge& edge) const {
  const auto twin = m_owners.find(edge.Reversed());
  return twin == m_owners.end() ? std::nullopt : std::optional(twin->second);
}

bool Mosaic::Fits(int id, double radius) {
  Region& region = m_regions.at(id);
  if (region.radius >= radius) return true;
  // A circle cannot fit into less than its own area: for radius 100, anything below about 31416
  // fails without the costly measurement.
  if (region.area < M_PI * radius * radius) return false;
  region.radius = InscribedCircle(region.boundary).radius;
  return region.radius >= radius;
}

bool Mosaic::Carve(std::map<int, std::vector<Stencil>> stencils) {
  // Lists without stencils must not count as work, or all ids would change for nothing.
  std::erase_if(stencils, [](const auto& entry) { return entry.second.empty(); });
  if (stencils.empty()) return false;

  std::vector<int> parentIds;
  AreaFinder parents;
  for (const auto& [id, region] : m_regions) {
    parentIds.push_back(id);
    parents.Add(region.boundary);
  }
  std::map<int, AreaFinder> finders;
  for (const auto& [id, list] : stencils) {
    for (const Stencil& stencil : list) finders[id].Add(stencil.area);
  }

  std::vector<Region> faces;
  std::vector<std::pair<int, int>> keys;
  for (const Geometry& polygon : Geometry::Collection(CutLines(stencils)).Faces()) {
    // Faces are not crossed by any cut, so one inner point decides for the whole face.
    const Point inside = polygon.PointInside();
    const int parentIndex = parents.Find(inside);
    // Cuts that overshoot the frame can enclose faces outside the plane.
    if (parentIndex < 0) continue;
    const int parent = parentIds[parentIndex];

    Region face{EdgesOf(polygon.Rings()), polygon.area(), m_regions.at(parent).shape};
    // Faces of a parent without stencils all keep this key and the parent's shape, so Dissolve
    // rejoins what a neighbour's overshooting cut has split off.
    int key = kScrap;
    if (const auto finder = finders.find(parent); finder != finders.end()) {
      const int index = finder->second.Find(inside);
      face.shape = index < 0 ? kScrap : stencils.at(parent)[index].shape;
      key = index < 0 ? kScrap : stencils.at(parent)[index].key;
    }
    faces.push_back(std::move(face));
    keys.emplace_back(parent, key);
  }
  // Reset numbers the faces by position, which is how Dissolve matches them to their keys; it has
  // to come first.
  Reset(std::move(faces));
  Dissolve(keys);
  return true;
}

void Mosaic::Merge(int id, int into) {
  const Region source = std::move(m_regions.extract(id).mapped());
  Region& target = m_regions.at(into);
  for (const Edge& edge : source.boundary) {
    // A shared border becomes interior, so both of its directions leave the index. The target's
    // half is still in its boundary until the erase_if below.
    if (Across(edge) == into) {
      m_owners.erase(edge.Reversed());
      m_owners.erase(edge);
    } else {
      m_owners[edge] = into;
      target.boundary.push_back(edge);
    }
  }
  std::erase_if(target.boundary, [&](const Edge& edge) { return !m_owners.contains(edge); });
  // The larger region's shape wins, but scrap gives way to a real shape whatever its size. This
  // must compare the areas before they are added up.
  if (target.shape == kScrap || (source.area > target.area && source.shape != kScrap))
    target.shape = source.shape;
  target.area += source.area;
  // Both circles still fit into the union, so the larger radius remains a valid lower bound.
  target.radius = std::max(target.radius, source.radius);
}

void Mosaic::Reset(std::vector<Region> regions) {
  m_regions.clear();
  m_owners.clear();
  for (int id = 0; id < static_cast<int>(regions.size()); ++id) {
    for (const Edge& edge : regions[id].boundary) m_owners[edge] = id;
    m_regions[id] = std::move(regions[id]);
  }
}

std::vector<Geometry> Mosaic::CutLines(const std::map<int, std::vector<Stencil>>& stencils) const {
  std::vector<Geometry> lines;
  for (const auto& [id, region] : m_regions) {
    const Geometry polygon = Geometry::Polygon(RingsOf(region.boundary));
    // Regions without stencils add their outlines too, since all regions are rebuilt from the
    // faces.
    lines.push_back(polygon.Outline());
    const auto list = stencils.find(id);
    if (list == stencils.end()) continue;
    const Geometry reach = polygon.Buffer(kOvershoot, LineJoin::Bevel);
    for (const Stencil& stencil : list->second) lines.push_back(stencil.area.Outline().Intersection(reach));
  }
  return lines;
}

// Flood fill over faces with equal keys. Parts with equal keys that do not touch start from
// different seeds and become separate regions.
void Mosaic::Dissolve(const std::vector<std::pair<int, int>>& keys) {
  std::vector<Region> joined;
  std::vector<bool> taken(keys.size());
  for (size_t seed = 0; seed < keys.size(); ++seed) {
    if (taken[seed]) continue;
    taken[seed] = true;
    Region& whole = joined.emplace_back();
    double largest = 0;
    for (std::vector<size_t> open{seed}; !open.empty();) {
      const Region& face = m_regions.at(static_cast<int>(open.back()));
      open.pop_back();
      whole.area += face.area;
      // The largest face gives the shape: areas 10, 30 and 20 leave that of the second.
      if (face.area > largest) whole.shape = face.shape;
      largest = std::max(largest, face.area);
      for (const Edge& edge : face.boundary) {
        const std::optional<int> other = Across(edge);
        if (!other || keys[*other] != keys[seed]) {
          whole.boundary.push_back(edge);
        } else if (!taken[*other]) {
          // Marked when queued, not when visited, so that a face reached from two sides is not
          // added twice.
          taken[*other] = true;
          open.push_back(*other);
        }
      }
    }
  }
  Reset(std::move(joined));
}

}  // namespace hueloom::bake
