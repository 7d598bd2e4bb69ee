#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resource.h"
#include "engine/render/geometry.h"

namespace hueloom {

// The one vertex layout. Shaders read it as a_position, a_color, a_uv, a_normal and a_extra.
struct Vertex {
  Vec3 position{0};
  Color32 color{255, 255, 255, 255};
  Vec2 uv{0};
  Vec3 normal{0, 0, -1};
  Vec4 extra{0};  // Means whatever the shader wants it to.
};

// Indexed triangles, front faces clockwise. Reaches the GPU when first drawn; lives until Destroy.
class Mesh : public Resource {
 public:
  static Ref<Mesh> Create();
  // A shared unit square about the origin that faces -z; never change or destroy it.
  static Mesh* Quad();

  Mesh();
  ~Mesh() override;

  const std::vector<Vertex>& vertices() const { return m_vertices; }
  const std::vector<uint32_t>& indices() const { return m_indices; }
  const Bounds& bounds() const;

  // Every index must name a vertex. Setting what the mesh already holds is not a change.
  void Set(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  // Sets as many vertices from `firstVertex` on, and indices from `firstIndex` on, as given, and keeps the
  // rest: what Set would do with the whole of them.
  void SetRange(size_t firstVertex, std::span<const Vertex> vertices, size_t firstIndex,
                std::span<const uint32_t> indices);
  void Clear() { Set({}, {}); }
  // Gives each vertex the area-weighted mean of its triangles' normals.
  void RecalculateNormals();

  // The ray parameter of the nearest triangle hit, from either side.
  std::optional<float> Raycast(Vec3 origin, Vec3 direction) const;

  // Changes with the contents; never shared by two meshes.
  uint64_t revision() const { return m_revision; }

  // What the last change did, when it was a Set that kept the numbers of vertices and indices: the revision
  // before it, and the spans of vertices and of indices outside which nothing differs from that revision.
  struct Change {
    uint64_t from = 0;
    size_t firstVertex = 0, endVertex = 0;
    size_t firstIndex = 0, endIndex = 0;
  };
  const std::optional<Change>& lastChange() const { return m_lastChange; }

  // For the render layer: brings the GPU copy up to date and binds it.
  void Bind();

 private:
  void Touch();
  // For a change of the same numbers of vertices and indices, inside `change`.
  void Touch(const Change& change);

  std::vector<Vertex> m_vertices;
  std::vector<uint32_t> m_indices;
  mutable std::optional<Bounds> m_bounds;
  uint64_t m_revision;
  std::optional<Change> m_lastChange;
  uint64_t m_uploadedRevision = 0;
  // What differs from the GPU's copy, unless it all may.
  std::optional<Change> m_notUploaded;
  unsigned m_vertexArray = 0;
  unsigned m_buffers[2] = {};
};

}  // namespace hueloom
