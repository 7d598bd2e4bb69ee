/*
 * Counts the distinct outlines' segments and crossings, and throws as soon as either total passes
 * its limit. The totals grow over successive calls to Admit, so one object measures one whole
 * picture.
 */
#include "bake/svg/intricacy.h"

#include <algorithm>

#include "bake/bake_error.h"

namespace hueloom::bake {
namespace {

constexpr size_t kMaxSegments = 60'000;
constexpr size_t kMaxCrossings = 30'000;

// The cross products have opposite signs only if the edge's ends lie strictly on either side of
// the line. An end that touches the line gives 0 and does not count.
bool Straddles(const Edge& edge, const Edge& line) {
  const Point along = line.to - line.from;
  return Cross(along, edge.from - line.from) * Cross(along, edge.to - line.from) < 0;
}

bool Overlap(const Box& a, const Box& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

void Require(bool isWithinLimit) {
  if (!isWithinLimit) throw BakeError("the picture is too intricate to cut");
}

}  // namespace

void IntricacyLimit::Admit(const std::vector<Subpath>& path) {
  for (const Subpath& subpath : path) {
    // A clip comes again with every shape that it clips.
    if (!m_seen.insert(subpath.points).second) continue;
    const Boundary edges = EdgesOf({subpath.points});
    const Box box = BoxOf(edges);
    Require((m_segments += edges.size()) <= kMaxSegments);
    // Stored before the loop, so the outline is also compared with itself; a crossing within it
    // counts twice, once from either edge.
    m_outlines.emplace_back(box, edges);
    for (const auto& [otherBox, others] : m_outlines) {
      if (!Overlap(box, otherBox)) continue;
      for (const Edge& a : edges) {
        m_crossings +=
            std::ranges::count_if(others, [&](const Edge& b) { return Straddles(a, b) && Straddles(b, a); });
        Require(m_crossings <= kMaxCrossings);
      }
    }
  }
}

}  // namespace hueloom::bake
