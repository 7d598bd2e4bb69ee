#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "bake/cutter/geometry.h"

namespace hueloom::bake {

// The shape of a region that is to be shared out among its neighbours, such as one that no stencil covered.
inline constexpr int kScrap = -1;

struct Region {
  Boundary boundary;
  double area = 0;
  // Index of the picture's shape that most of the region came from.
  int shape = kScrap;
  // A circle of this radius is known to fit; 0 until someone has measured.
  double radius = 0;
};

// An area to carve out of a region. Touching parts of one region's stencils with equal keys stay in one
// piece.
struct Stencil {
  Geometry area;
  int shape;
  int key;
};

// The plane as connected regions without gap or overlap: every edge that is not on the frame is, reversed, an
// edge of exactly one other region. Both operations keep that, so no later step has to close a crack.
class Mosaic {
 public:
  using Regions = std::map<int, Region>;

  // One region: the whole plane.
  Mosaic();

  const Regions& regions() const { return m_regions; }
  // The length of the border with each neighbour, by id.
  std::map<int, double> Neighbours(int id) const;
  // The region across an edge; nothing on the frame.
  std::optional<int> Across(const Edge& edge) const;
  bool Fits(int id, double radius);

  // Divides regions among their stencils, of which the first that covers a spot takes it. All ids change,
  // unless there is no stencil at all, which answers false.
  bool Carve(std::map<int, std::vector<Stencil>> stencils);
  // `into` must be a neighbour.
  void Merge(int id, int into);
  void MarkScrap(int id) { m_regions.at(id).shape = kScrap; }

 private:
  struct EdgeHash {
    size_t operator()(const Edge& edge) const;
  };

  void Reset(std::vector<Region> regions);
  std::vector<Geometry> CutLines(const std::map<int, std::vector<Stencil>>& stencils) const;
  void Dissolve(const std::vector<std::pair<int, int>>& keys);

  Regions m_regions;
  std::unordered_map<Edge, int, EdgeHash> m_owners;
};

}  // namespace hueloom::bake
