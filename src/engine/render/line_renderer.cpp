/*
 * BakeMesh turns the points into a run of quads, two vertices a point, and takes both from one
 * MiterOffset, so that neighbouring quads share their edge at a corner.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace hueloom {

// Seen square on, the sum of the two directions is 2 long on a straight line and shrinks as the
// line turns, so 2 / length widens the corner: 1 when straight, about 1.41 at a right angle. A
// full reversal, or a line along `forward`, has no side to point to and gives zero.
Vec3 MiterOffset(Vec3 incoming, Vec3 outgoing, Vec3 forward) {
  constexpr float kLongestMiter = 2;
  const Vec3 sum = glm::cross(forward, incoming + outgoing);
  const float length = glm::length(sum);
  if (length < 1e-4f) return Vec3(0);
  return sum / length * std::min(2 / length, kLongestMiter);
}

void LineRenderer::BakeMesh(Mesh& mesh, const Camera& camera) const {
  std::vector<Vec3> points = positions;
  // Equal neighbours would make a segment of zero length, which has no direction to normalize.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (loop && points.size() > 1 && points.front() != points.back()) points.push_back(points.front());
  if (points.size() < 2) return mesh.Clear();

  const Vec3 forward = glm::conjugate(transform()->rotation()) * camera.transform()->forward();
  const size_t last = points.size() - 1;
  const auto direction = [&](size_t segment) {
    return glm::normalize(points[segment + 1] - points[segment]);
  };
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (size_t i = 0; i <= last; ++i) {
    // The first and last points of a loop coincide, so both use the closing and the opening
    // segment and their edges meet.
    const Vec3 incoming = direction(i > 0 ? i - 1 : loop ? last - 1 : 0);
    const Vec3 outgoing = direction(i < last ? i : loop ? 0 : last - 1);
    const Vec3 offset = MiterOffset(incoming, outgoing, forward) * (width * widthMultiplier / 2);
    const float along = static_cast<float>(i) / static_cast<float>(last);
    const auto right = static_cast<uint32_t>(vertices.size());
    vertices.push_back({.position = points[i] - offset, .uv = {along, 0}});
    vertices.push_back({.position = points[i] + offset, .uv = {along, 1}});
    if (i < last) indices.insert(indices.end(), {right, right + 1, right + 3, right, right + 3, right + 2});
  }
  mesh.Set(vertices, indices);
}

}  // namespace hueloom
