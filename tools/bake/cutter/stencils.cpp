#include "bake/cutter/stencils.h"

#include <algorithm>

namespace hueloom::bake {
namespace {

constexpr int kSamplesPerCell = 40;
constexpr int kRelaxations = 10;
// The sturdy part is grown this much beyond the rim, so that its stencil cuts only where something is left
// out.
constexpr double kClearance = 8;
// Less than this is the blunted tip of a sharp corner, not a spur.
constexpr double kMinSpurLength = 90;

std::vector<Point> SamplesIn(const Region& region, double step) {
  const Box box = BoxOf(region.boundary);
  std::vector<Point> samples;
  for (double y = box.min.y + step / 2; y < box.max.y; y += step) {
    for (double x = box.min.x + step / 2; x < box.max.x; x += step) {
      if (WindingNumber(region.boundary, {x, y}) != 0) samples.push_back({x, y});
    }
  }
  return samples;
}

// Each site is the sample farthest from those before it.
std::vector<Point> SpreadSites(const std::vector<Point>& samples, size_t count) {
  std::vector<Point> sites{samples[0]};
  std::vector<double> distances(samples.size(), INFINITY);
  while (sites.size() < count) {
    for (size_t i = 0; i < samples.size(); ++i) {
      distances[i] = std::min(distances[i], Length(samples[i] - sites.back()));
    }
    sites.push_back(samples[std::ranges::max_element(distances) - distances.begin()]);
  }
  return sites;
}

// Lloyd's step: every site moves to the middle of the samples that are nearest to it.
void Relax(std::vector<Point>& sites, const std::vector<Point>& samples) {
  std::vector<Point> sums(sites.size());
  std::vector<int> counts(sites.size());
  for (const Point sample : samples) {
    const auto distance = [&](Point site) { return Dot(site - sample, site - sample); };
    const size_t nearest = std::ranges::min_element(sites, {}, distance) - sites.begin();
    sums[nearest] = sums[nearest] + sample;
    ++counts[nearest];
  }
  for (size_t i = 0; i < sites.size(); ++i) {
    if (counts[i] > 0) sites[i] = sums[i] * (1.0 / counts[i]);
  }
}

std::vector<Stencil> ToStencils(const std::vector<Geometry>& areas, const Region& region) {
  std::vector<Stencil> stencils;
  for (const Geometry& area : areas)
    stencils.push_back({area, region.shape, static_cast<int>(stencils.size())});
  return stencils;
}

}  // namespace

std::vector<Stencil> CellStencils(const Region& region, int count) {
  const std::vector<Point> samples = SamplesIn(region, std::sqrt(region.area / (count * kSamplesPerCell)));
  if (count < 2 || samples.size() < static_cast<size_t>(count)) return {};
  std::vector<Point> sites = SpreadSites(samples, count);
  for (int i = 0; i < kRelaxations; ++i) Relax(sites, samples);
  // Whole numbers keep the diagram exact where four sites lie on one circle.
  for (Point& site : sites) site = {std::round(site.x), std::round(site.y)};
  return ToStencils(Geometry::VoronoiCells(sites), region);
}

std::vector<Stencil> SturdyStencils(const Region& region) {
  const Geometry polygon = Geometry::Polygon(RingsOf(region.boundary));
  std::vector<Geometry> parts = polygon.Buffer(-kSpurRadius, LineJoin::Round).Polygons();
  // Growing back with mitres restores every corner that is not needle sharp.
  for (Geometry& part : parts) part = part.Buffer(kSpurRadius + kClearance, LineJoin::Mitre);
  if (parts.size() == 1) {
    const auto isSpur = [](const Geometry& rest) { return rest.length() > 2 * kMinSpurLength; };
    if (std::ranges::none_of(polygon.Difference(parts[0]).Polygons(), isSpur)) return {};
  }
  std::ranges::stable_sort(parts, std::greater(), &Geometry::area);
  return ToStencils(parts, region);
}

}  // namespace hueloom::bake
