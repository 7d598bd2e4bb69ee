#include "bake/cutter/stencils.h"

#include <algorithm>

namespace hueloom::bake {
namespace {

constexpr int kSamplesPerCell = 40;
constexpr int kRelaxations = 10;
// The sturdy part is grown this much beyond the rim, so that its stencil cuts only where something is left
// out.
constexpr double kClearance = 8;
constexpr double kSpurRadius = 55;
// Anything shorter is a knob or the tip of a sharp corner.
constexpr double kMinSpurLength = 140;
// In label radii. A smaller part is a mere knot where thin lines meet.
constexpr double kMinPartRadius = 0.8;
constexpr double kRimSampleStep = 20;
constexpr double kHairlineWidth = 20;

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

Point Circumcenter(const Triangle& corners) {
  const Point b = corners[1] - corners[0];
  const Point c = corners[2] - corners[0];
  return corners[0] +
         Point{c.y * Dot(b, b) - b.y * Dot(c, c), b.x * Dot(c, c) - c.x * Dot(b, b)} * (0.5 / Cross(b, c));
}

// The edges of the sites' Voronoi diagram that lie between different owners.
Geometry BordersBetween(const std::map<Point, int>& owners) {
  // Four far sites close every cell that matters.
  constexpr double kFar = 3 * kPlaneSize;
  std::vector<Point> sites{{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}};
  for (const auto& [site, owner] : owners) sites.push_back(site);

  std::map<Edge, Point> centers;
  std::vector<Geometry> borders;
  for (const Triangle& triangle : Geometry::Delaunay(sites)) {
    for (int i = 0; i < 3; ++i) {
      const Edge edge{triangle[i], triangle[(i + 1) % 3]};
      const auto from = owners.find(edge.from);
      const auto to = owners.find(edge.to);
      if (from == owners.end() || to == owners.end() || from->second == to->second) continue;
      const Point center = centers[edge] = Circumcenter(triangle);
      if (const auto twin = centers.find(edge.Reversed()); twin != centers.end()) {
        borders.push_back(Geometry::Line({center, twin->second}, false));
      }
    }
  }
  return Geometry::Collection(borders);
}

std::vector<Stencil> ToStencils(const std::vector<Geometry>& areas, const Region& region) {
  std::vector<Stencil> stencils;
  stencils.reserve(areas.size());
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

std::vector<Stencil> SturdyStencils(const Region& region, double labelRadius) {
  const Geometry polygon = Geometry::Polygon(RingsOf(region.boundary));
  std::vector<Geometry> parts = polygon.Buffer(-kSpurRadius, LineJoin::Round).Polygons();
  std::erase_if(parts, [&](const Geometry& core) {
    return core.Buffer(kSpurRadius - kMinPartRadius * labelRadius, LineJoin::Bevel).empty();
  });
  // Growing back with mitres restores every corner that is not needle sharp.
  for (Geometry& part : parts) part = part.Buffer(kSpurRadius + kClearance, LineJoin::Mitre);
  if (parts.size() == 1) {
    const auto isSpur = [&](const Geometry& rest) { return rest.length() / 2 > kMinSpurLength; };
    if (std::ranges::none_of(polygon.Difference(parts[0]).Polygons(), isSpur)) return {};
  }
  std::ranges::stable_sort(parts, std::greater(), &Geometry::area);
  return ToStencils(parts, region);
}

std::vector<Stencil> ShareStencils(const Mosaic& mosaic, int id) {
  const Region& scrap = mosaic.regions().at(id);
  const double perimeter = LengthOf(scrap.boundary);
  const auto runsAllAlong = [&](const auto& border) { return border.second > 0.45 * perimeter; };
  if (2 * scrap.area / perimeter < kHairlineWidth && std::ranges::any_of(mosaic.Neighbours(id), runsAllAlong))
    return {};

  std::map<Point, int> owners;
  for (const Edge& edge : scrap.boundary) {
    const std::optional<int> neighbour = mosaic.Across(edge);
    const int steps = std::ceil(Length(edge.to - edge.from) / kRimSampleStep);
    for (int i = 0; i < steps && neighbour; ++i) {
      const Point site = edge.from + (edge.to - edge.from) * ((i + 0.5) / steps);
      owners.emplace(Point{std::round(site.x), std::round(site.y)}, *neighbour);
    }
  }
  const Geometry reach = Geometry::Polygon(RingsOf(scrap.boundary)).Buffer(kClearance, LineJoin::Bevel);
  const Geometry borders = BordersBetween(owners).Smoothed(kRimSampleStep / 4);
  return ToStencils(Geometry::Collection({borders, reach.Outline()}).Faces(), scrap);
}

}  // namespace hueloom::bake
