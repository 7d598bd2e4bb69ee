/*
 * Builds and edits an indexed triangle list. Quads and whole meshes are appended with their
 * indices offset by the vertices already there. Clipping reads the list triangle by triangle and
 * replaces it with a stream that shares no vertices, where each index equals its position.
 */
#include "engine/ui/vertex_helper.h"

#include <numeric>

namespace hueloom {
namespace {

// `t` runs from 0 at `from` to 1 at `to`. The normal is not blended but taken from `from`.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
  return {Lerp(from.position, to.position, t),
          Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), t)), Lerp(from.uv, to.uv, t),
          from.normal, Lerp(from.extra, to.extra, t)};
}

}  // namespace

void VertexHelper::Clear() {
  vertices.clear();
  indices.clear();
}

void VertexHelper::AddQuad(const std::array<Vertex, 4>& corners) {
  const std::uint32_t first = vertices.size();
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // Two triangles that share the diagonal from top left to bottom right: with first = 4 they are
  // 4, 5, 6 and 6, 7, 4.
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

std::span<Vertex> VertexHelper::AddQuad(const Rect& area, Color32 color, const Rect& uv) {
  AddQuad(
      {Vertex{{area.x, area.yMax(), 0}, color, {uv.x, uv.yMax()}}, Vertex{{area.max(), 0}, color, uv.max()},
       Vertex{{area.xMax(), area.y, 0}, color, {uv.xMax(), uv.y}}, Vertex{{area.min(), 0}, color, uv.min()}});
  return std::span(vertices).last(4);
}

void VertexHelper::Append(const VertexHelper& other) {
  // Both sizes are taken before the insertion; afterwards they would no longer tell where the new
  // part begins.
  const std::uint32_t firstVertex = vertices.size();
  const size_t firstIndex = indices.size();
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  indices.insert(indices.end(), other.indices.begin(), other.indices.end());
  for (std::uint32_t& index : std::span(indices).subspan(firstIndex)) index += firstVertex;
}

std::vector<Vertex> VertexHelper::ToTriangleStream() const {
  std::vector<Vertex> stream;
  stream.reserve(indices.size());
  for (const std::uint32_t index : indices) stream.push_back(vertices[index]);
  return stream;
}

void VertexHelper::SetTriangleStream(std::vector<Vertex> stream) {
  vertices = std::move(stream);
  indices.resize(vertices.size());
  std::iota(indices.begin(), indices.end(), 0);
}

void VertexHelper::ClipToHalfPlane(Vec2 point, Vec2 normal) {
  // The normal need not have unit length: its scale cancels out in the ratio below.
  const auto height = [&](const Vertex& vertex) { return glm::dot(Vec2(vertex.position) - point, normal); };
  std::vector<Vertex> stream;
  std::vector<Vertex> polygon;
  for (size_t triangle = 0; triangle < indices.size(); triangle += 3) {
    polygon.clear();
    for (size_t corner = 0; corner < 3; ++corner) {
      const Vertex& from = vertices[indices[triangle + corner]];
      const Vertex& to = vertices[indices[triangle + (corner + 1) % 3]];
      if (height(from) >= 0) polygon.push_back(from);
      // Only an edge with ends strictly on opposite sides gains a point, so a corner on the line
      // is not added twice. Heights 3 and -1 cross at t = 3 / 4.
      if (height(from) * height(to) < 0)
        polygon.push_back(Between(from, to, height(from) / (height(from) - height(to))));
    }
    // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3, while fewer than three
    // give nothing.
    for (size_t i = 2; i < polygon.size(); ++i)
      stream.insert(stream.end(), {polygon[0], polygon[i - 1], polygon[i]});
  }
  SetTriangleStream(std::move(stream));
}

Rect VertexHelper::bounds() const {
  if (vertices.empty()) return {};
  Vec2 low = vertices.front().position;
  Vec2 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, Vec2(vertex.position));
    high = glm::max(high, Vec2(vertex.position));
  }
  return Rect::FromMinMax(low, high);
}

}  // namespace hueloom
