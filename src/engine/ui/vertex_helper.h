#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace hueloom {

// A graphic's triangles in its local space, while they are being made or modified.
struct VertexHelper {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear();

  // The corners of a quad go top left, top right, bottom right, bottom left.
  void AddQuad(const std::array<Vertex, 4>& corners);
  // Answers the four new vertices, valid until more are added.
  std::span<Vertex> AddQuad(const Rect& area, Color32 color, const Rect& uv = {0, 0, 1, 1});
  void Append(const VertexHelper& other);

  // Three vertices a triangle.
  std::vector<Vertex> ToTriangleStream() const;
  void SetTriangleStream(std::vector<Vertex> stream);

  // Cuts away what lies behind the line through `point`, seen from where `normal` points.
  void ClipToHalfPlane(Vec2 point, Vec2 normal);

  Rect bounds() const;
};

}  // namespace hueloom
