#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hueloom::test {

// A grid of small quads over the whole target, 256 x 128 of them, 65,536 triangles: as many as a pass of the
// board's shadow and more, each quad of its own colour.
struct TriangleGrid {
  static constexpr int kAcross = 256;
  static constexpr int kDown = 128;

  TriangleGrid() {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (int y = 0; y < kDown; ++y) {
      for (int x = 0; x < kAcross; ++x) {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
          const Vec2 at = (Vec2(x, y) + corner) / Vec2(kAcross, kDown) * 2.0f - 1.0f;
          vertices.push_back({.position = Vec3(at, 0), .color = ColorOf(x, y)});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
      }
    }
    mesh->Set(vertices, indices);
  }

  static Color32 ColorOf(int x, int y) {
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y * 2), 0, 255};
  }
  static constexpr size_t triangles() { return size_t{kAcross} * kDown * 2; }

  // A draw a row, as the shadow draws a piece at a time.
  DrawList Rows() const {
    DrawList rows;
    for (uint32_t row = 0; row < kDown; ++row) {
      rows.push_back(
          {.mesh = mesh, .material = material, .firstIndex = row * kAcross * 6, .indexCount = kAcross * 6});
    }
    return rows;
  }
  DrawList Whole() const { return {{.mesh = mesh, .material = material}}; }

  Ref<Mesh> mesh = Mesh::Create();
  Ref<Material> material = Material::Create(
      Shader::Define("Faint", "@blend alpha\n@fragment\nvoid main() { o_color = v_color; }\n"));
};

}  // namespace hueloom::test
