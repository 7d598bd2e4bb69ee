#include "bake/cutter/cutter.h"

#include <algorithm>
#include <set>

#include "bake/bake_error.h"
#include "bake/cutter/finishing.h"
#include "bake/cutter/mosaic.h"
#include "bake/cutter/stencils.h"

namespace hueloom::bake {
namespace {

// A shape with no room for a circle of this radius (a whisker, a mast) is painted on the pieces below it.
constexpr double kDetailRadius = 50;
// The largest piece, in average pieces.
constexpr double kMaxBulk = 3.5;
// Trimming a spur can leave a shorter one on the neighbour that takes it.
constexpr int kMaxTrimPasses = 4;

// The area; for a long thin region, what it seems to be in the hand.
double Bulk(const Region& region) {
  const Point size = BoxOf(region.boundary).size();
  return std::max(region.area, 0.18 * Dot(size, size));
}

class Cutter {
 public:
  Cutter(const std::vector<Shape>& shapes, int pieceCount)
      : m_shapes(shapes), m_pieceCount(pieceCount), m_minRadius(MinLabelRadius(pieceCount)) {
    const Ring frame = RingsOf(m_mosaic.regions().at(0).boundary)[0];
    m_shapes.push_back({Geometry::Polygon({frame}), "paper", kPaper});
  }

  Cut Run() {
    CarveShapes();
    Tidy();
    const int drawnRegions = count();
    while (count() > 1 && PiecesNeeded() > m_pieceCount && MergeLeastMissed(false)) {
    }
    SplitLargeRegions();
    Tidy();
    while (count() > m_pieceCount && MergeLeastMissed(true)) {
    }
    Tidy();

    Cut cut{.pieces = FinishPieces(m_mosaic), .glowGroups = {}, .drawnRegions = drawnRegions};
    cut.glowGroups = FindGlowGroups(cut.pieces, m_shapes);
    return cut;
  }

 private:
  int count() const { return static_cast<int>(m_mosaic.regions().size()); }
  const Region& region(int id) const { return m_mosaic.regions().at(id); }

  void CarveShapes() {
    const int paper = static_cast<int>(m_shapes.size()) - 1;
    std::map<std::pair<std::string, int>, int> keys;
    std::vector<Stencil> stencils;
    for (int i = paper - 1; i >= 0; --i) {
      const Shape& shape = m_shapes[i];
      if (shape.area.Buffer(-kDetailRadius, LineJoin::Bevel).empty()) continue;
      stencils.push_back({shape.area, i, keys.emplace(std::pair(shape.paint, shape.glow), i).first->second});
    }
    if (stencils.empty()) throw BakeError("the picture has no flat shapes to cut along");
    stencils.push_back({m_shapes[paper].area, paper, paper});
    m_mosaic.Carve({{0, stencils}});
  }

  // Afterwards every region has room for a number, and neither spurs nor necks.
  void Tidy() {
    MergeThinRegions(true);
    for (int pass = 0; pass < kMaxTrimPasses; ++pass) {
      const bool trimmed = TrimSpurs();
      const bool shared = ShareScraps();
      MergeThinRegions(false);
      if (!trimmed && !shared) return;
    }
  }

  bool TrimSpurs() {
    std::map<int, std::vector<Stencil>> stencils;
    for (const auto& [id, each] : m_mosaic.regions()) {
      const auto signature = std::pair(each.area, BoxOf(each.boundary).min);
      if (each.shape == kScrap || m_sturdy.contains(signature)) continue;
      stencils[id] = SturdyStencils(each, m_minRadius);
      if (stencils[id].empty()) m_sturdy.insert(signature);
    }
    return m_mosaic.Carve(std::move(stencils));
  }

  bool ShareScraps() {
    std::vector<int> scraps;
    for (const auto& [id, each] : m_mosaic.regions()) {
      if (each.shape == kScrap) scraps.push_back(id);
    }
    std::map<int, std::vector<Stencil>> stencils;
    for (const int id : scraps) {
      const std::map<int, double> borders = m_mosaic.Neighbours(id);
      const auto isScrap = [&](const auto& border) { return region(border.first).shape == kScrap; };
      if (const auto other = std::ranges::find_if(borders, isScrap); other != borders.end()) {
        m_mosaic.Merge(id, other->first);
      } else {
        stencils[id] = ShareStencils(m_mosaic, id);
      }
    }
    return m_mosaic.Carve(std::move(stencils));
  }

  // Smallest first, so that the bits of one small thing gather into a piece before the background takes them.
  // With `spareWebs`, thin lines that run between many regions (a mast, the lead of a window) are left as
  // scraps.
  void MergeThinRegions(bool spareWebs) {
    std::set<std::pair<double, int>> thin;
    const auto check = [&](int id) {
      if (region(id).shape == kScrap || !m_mosaic.Fits(id, m_minRadius)) thin.emplace(region(id).area, id);
    };
    for (const auto& [id, each] : m_mosaic.regions()) check(id);
    while (!thin.empty() && count() > 1) {
      const int id = thin.extract(thin.begin()).value().second;
      const int into = BestNeighbour(id);
      if (spareWebs && IsWeb(id, into)) {
        m_mosaic.MarkScrap(id);
        continue;
      }
      const bool wasThin = thin.erase({region(into).area, into}) > 0;
      m_mosaic.Merge(id, into);
      if (wasThin) check(into);
    }
  }

  // Long, and not simply the rim of its best neighbour.
  bool IsWeb(int id, int neighbour) const {
    const double perimeter = LengthOf(region(id).boundary);
    return perimeter * perimeter > 50 * region(id).area &&
           m_mosaic.Neighbours(id).at(neighbour) < 0.3 * perimeter;
  }

  // The neighbour with the longest shared edge, weighted towards those that seem to belong to the same thing.
  int BestNeighbour(int id) const {
    const std::map<int, double> borders = m_mosaic.Neighbours(id);
    if (borders.empty()) throw BakeError("a region has lost its neighbours");
    const auto score = [&](const auto& border) {
      return border.second * Kinship(region(id), region(border.first));
    };
    return std::ranges::max_element(borders, {}, score)->first;
  }

  double Kinship(const Region& from, const Region& to) const {
    if (to.shape == kScrap) return 1e-3;
    if (from.shape == kScrap) return 1;
    if (from.shape == to.shape) return 12;
    const Shape& a = m_shapes[from.shape];
    const Shape& b = m_shapes[to.shape];
    const double drawnTogether = 1 + 4.0 / (1 + std::abs(from.shape - to.shape));
    const double contrast = std::hypot(a.color.r - b.color.r, a.color.g - b.color.g, a.color.b - b.color.b);
    const double alike = 1 + 1 / (1 + 16 * contrast * contrast);
    const double bothSmall = to.radius < m_minRadius ? 2 : 1;
    return drawnTogether * alike * bothSmall * (a.glow == b.glow ? 1 : 0.4);
  }

  // Gives up the smallest region; with `fragmentsOnly`, the smallest that a split took from a neighbour.
  bool MergeLeastMissed(bool fragmentsOnly) {
    double least = INFINITY;
    int chosen = -1;
    for (const auto& [id, each] : m_mosaic.regions()) {
      const double worth = each.area * (m_shapes[each.shape].glow == kNoGlow ? 1 : 3);
      if (worth >= least || (fragmentsOnly && region(BestNeighbour(id)).shape != each.shape)) continue;
      least = worth;
      chosen = id;
    }
    if (chosen >= 0) m_mosaic.Merge(chosen, BestNeighbour(chosen));
    return chosen >= 0;
  }

  int PiecesNeeded() const {
    const double maxBulk = kMaxBulk * kPlaneSize * kPlaneSize / m_pieceCount;
    int needed = 0;
    for (const auto& [id, each] : m_mosaic.regions()) {
      needed += std::clamp(static_cast<int>(std::lround(Bulk(each) / maxBulk)), 1, MaxCells(each));
    }
    return needed;
  }

  int MaxCells(const Region& each) const {
    return static_cast<int>(std::max(1.0, each.area / (7 * m_minRadius * m_minRadius)));
  }

  // Each piece still missing goes to the region whose cells are the bulkiest.
  void SplitLargeRegions() {
    std::map<int, int> cells;
    std::set<std::pair<double, int>, std::greater<>> bulkiest;
    for (const auto& [id, each] : m_mosaic.regions()) bulkiest.emplace(Bulk(each), id);
    for (int total = count(); total < m_pieceCount && !bulkiest.empty();) {
      const int id = bulkiest.extract(bulkiest.begin()).value().second;
      int& parts = cells.emplace(id, 1).first->second;
      if (parts >= MaxCells(region(id))) continue;
      ++parts;
      ++total;
      bulkiest.emplace(Bulk(region(id)) / parts, id);
    }

    std::map<int, std::vector<Stencil>> stencils;
    for (const auto& [id, parts] : cells) stencils[id] = CellStencils(region(id), parts);
    m_mosaic.Carve(std::move(stencils));
  }

  std::vector<Shape> m_shapes;
  const int m_pieceCount;
  const double m_minRadius;
  Mosaic m_mosaic;
  // Area and corner of the regions already found sturdy: ids do not survive a carving, and the test is slow.
  std::set<std::pair<double, Point>> m_sturdy;
};

}  // namespace

double MinLabelRadius(int pieceCount) {
  return std::clamp(1500 / std::sqrt(pieceCount), 110.0, 200.0);
}

Cut CutPicture(const std::vector<Shape>& shapes, int pieceCount) {
  if (pieceCount < kMinPieces || pieceCount > kMaxPieces) {
    throw BakeError("a puzzle has " + std::to_string(kMinPieces) + " to " + std::to_string(kMaxPieces) +
                    " pieces");
  }
  return Cutter(shapes, pieceCount).Run();
}

}  // namespace hueloom::bake
