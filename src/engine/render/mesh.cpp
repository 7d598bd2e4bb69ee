/*
 * Keeps a mesh's vertices and indices in memory and brings a GPU copy up to date when Bind is
 * called. Edits go through Set, SetRange or RecalculateNormals, and each real change ends in a
 * Touch, which takes a new revision and drops what was derived from the old contents. Where the
 * counts stay the same, the changed spans are remembered as well, so that Bind can send just
 * those. Code that edits the vectors without a Touch would leave the bounds and the GPU copy
 * stale.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/render/revision.h"

namespace hueloom {
namespace {

// One vertex attribute as glVertexAttribPointer wants it; its index in kAttributes is its
// location.
struct Attribute {
  GLint components;
  GLenum type;
  size_t offset;
};

// In the order of the locations that the shader prelude declares.
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)}, {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},       {3, GL_FLOAT, offsetof(Vertex, normal)},
    {4, GL_FLOAT, offsetof(Vertex, extra)},
};

// The span of elements of `a` that differ from those of `b`, of the same size, bit for bit: empty when none
// do. Sought a block at a time, as one memcmp would.
template <class T>
std::pair<size_t, size_t> Differing(std::span<const T> a, std::span<const T> b) {
  // Of 200 elements where just number 130 differs, the blocks bring `first` to 128 and single
  // steps to 130; from the back, one block brings `end` to 136 and single steps to 131. With no
  // difference `first` runs to the size, and the empty span lies there.
  constexpr size_t kBlock = 64;
  const auto same = [&](size_t from, size_t count) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(&a[from], &b[from], count * sizeof(T)) == 0;
  };
  size_t first = 0;
  while (first + kBlock <= a.size() && same(first, kBlock)) first += kBlock;
  while (first < a.size() && same(first, 1)) ++first;
  size_t end = a.size();
  while (end >= first + kBlock && same(end - kBlock, kBlock)) end -= kBlock;
  while (end > first && same(end - 1, 1)) --end;
  return {first, end};
}

// Solves for the hit as a + u * (b - a) + v * (c - a), at t along the ray. For a = (0, 0, 0), b =
// (1, 0, 0), c = (0, 1, 0) and a ray from (0.25, 0.25, -2) along +z, the determinant is -1, u and
// v are 0.25 and t is 2. The determinant's sign tells the side that was hit and is not tested, so
// both sides count.
std::optional<float> HitTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 across = glm::cross(direction, c - a);
  const float determinant = glm::dot(b - a, across);
  // Zero means that the ray runs parallel to the triangle or the triangle has no area; the
  // divisions below need it to be nonzero.
  if (determinant == 0) return std::nullopt;
  const Vec3 along = glm::cross(origin - a, b - a);
  const float u = glm::dot(origin - a, across) / determinant;
  const float v = glm::dot(direction, along) / determinant;
  const float t = glm::dot(c - a, along) / determinant;
  // The slack keeps a ray from slipping between two triangles along their shared edge.
  constexpr float kSlack = 1e-5f;
  if (u < -kSlack || v < -kSlack || u + v > 1 + kSlack || t < 0) return std::nullopt;
  return t;
}

}  // namespace

Ref<Mesh> Mesh::Create() {
  return Resource::Create<Mesh>();
}

Mesh* Mesh::Quad() {
  static Ref<Mesh> quad;
  if (!quad) {
    std::vector<Vertex> corners;
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      corners.push_back({.position = Vec3(uv - 0.5f, 0), .uv = uv});
    }
    quad = Create();
    quad->Set(corners, std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
  }
  return quad.get();
}

// Even an empty mesh takes a revision of its own, so that two new meshes can be told apart.
Mesh::Mesh() : m_revision(NextMeshRevision()) {}

Mesh::~Mesh() {
  // A mesh that was never bound has no GL objects, and destroying it makes no GL call.
  if (!m_vertexArray) return;
  glDeleteVertexArrays(1, &m_vertexArray);
  glDeleteBuffers(2, m_buffers);
}

// For a change of any extent: with no span remembered, the next Bind sends both buffers whole.
void Mesh::Touch() {
  m_revision = NextMeshRevision();
  m_bounds.reset();
  m_lastChange.reset();
  m_notUploaded.reset();
}

// Widens what still has to be sent. After changes to vertices 10 to 20 and then 40 to 50 with no
// Bind between, the span is 10 to 50: it may take in unchanged elements but leaves out no changed
// one. If a whole upload was already due, no span is kept and it stays due.
void Mesh::Touch(const Change& change) {
  // Both must be read before Touch, which replaces the revision and clears the span.
  const bool uploaded = m_uploadedRevision == m_revision;
  const std::optional<Change> notUploaded = m_notUploaded;
  Touch();
  m_lastChange = change;
  if (uploaded) {
    m_notUploaded = change;
  } else if (notUploaded) {
    // `from` stays 0 because Bind uses the spans alone.
    m_notUploaded = Change{0, std::min(change.firstVertex, notUploaded->firstVertex),
                           std::max(change.endVertex, notUploaded->endVertex),
                           std::min(change.firstIndex, notUploaded->firstIndex),
                           std::max(change.endIndex, notUploaded->endIndex)};
  }
}

const Bounds& Mesh::bounds() const {
  if (!m_bounds) {
    // Starting from the first vertex rather than from zero keeps the origin out of the box; a mesh
    // without vertices gets a point at the origin.
    Vec3 low = m_vertices.empty() ? Vec3(0) : m_vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : m_vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    m_bounds = Bounds::FromMinMax(low, high);
  }
  return *m_bounds;
}

void Mesh::Set(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  // New counts need buffers of another size, so there is nothing to compare and everything is
  // replaced.
  if (vertices.size() != m_vertices.size() || indices.size() != m_indices.size()) {
    m_vertices = std::vector(vertices.begin(), vertices.end());
    m_indices = std::vector(indices.begin(), indices.end());
    return Touch();
  }
  SetRange(0, vertices, 0, indices);
}

// Only what differs is copied.
void Mesh::SetRange(size_t firstVertex, std::span<const Vertex> vertices, size_t firstIndex,
                    std::span<const uint32_t> indices) {
  // The ranges must lie inside what the mesh holds, since subspan does not check them. The spans
  // found are relative to the arguments, hence the additions of `firstVertex` and `firstIndex`
  // below.
  const auto [fromVertex, toVertex] =
      Differing(vertices, std::span<const Vertex>(m_vertices).subspan(firstVertex, vertices.size()));
  const auto [fromIndex, toIndex] =
      Differing(indices, std::span<const uint32_t>(m_indices).subspan(firstIndex, indices.size()));
  if (fromVertex == toVertex && fromIndex == toIndex) return;
  const auto at = [](auto& values, size_t index) {
    return values.begin() + static_cast<std::ptrdiff_t>(index);
  };
  std::copy(at(vertices, fromVertex), at(vertices, toVertex), at(m_vertices, firstVertex + fromVertex));
  std::copy(at(indices, fromIndex), at(indices, toIndex), at(m_indices, firstIndex + fromIndex));
  // The argument is built before Touch runs, so `m_revision` is still the revision that this
  // change started from.
  Touch({m_revision, firstVertex + fromVertex, firstVertex + toVertex, firstIndex + fromIndex,
         firstIndex + toIndex});
}

void Mesh::RecalculateNormals() {
  for (Vertex& vertex : m_vertices) vertex.normal = Vec3(0);
  for (size_t i = 0; i + 2 < m_indices.size(); i += 3) {
    Vertex& a = m_vertices[m_indices[i]];
    Vertex& b = m_vertices[m_indices[i + 1]];
    Vertex& c = m_vertices[m_indices[i + 2]];
    // The cross product is twice as long as the triangle's area, so adding it unscaled gives the
    // weighting by area. For the first triangle of Quad it is (0, 0, -1), towards the viewer of a
    // clockwise face.
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : m_vertices) {
    const float length = glm::length(vertex.normal);
    // Vertices in no triangle, or whose normals cancel out, get the default normal instead of a
    // division by zero.
    vertex.normal = length > 0 ? vertex.normal / length : Vec3(0, 0, -1);
  }
  Touch();
}

std::optional<float> Mesh::Raycast(Vec3 origin, Vec3 direction) const {
  std::optional<float> nearest;
  // Writing the bound as i + 2 leaves out an incomplete last triangle, and is right for an empty
  // list, where size - 2 would wrap around.
  for (size_t i = 0; i + 2 < m_indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return m_vertices[m_indices[i + k]].position; };
    const auto hit = HitTriangle(origin, direction, corner(0), corner(1), corner(2));
    if (hit && (!nearest || *hit < *nearest)) nearest = hit;
  }
  return nearest;
}

void Mesh::Bind() {
  if (!m_vertexArray) {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(2, m_buffers);
    // The vertex array records the index buffer's binding and, at each glVertexAttribPointer, the
    // buffer then bound to GL_ARRAY_BUFFER. So both are bound first, and later calls need to bind
    // only the vertex array to draw.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    GLuint location = 0;
    for (const Attribute& attribute : kAttributes) {
      glEnableVertexAttribArray(location);
      // GL takes the offset into the bound buffer as a pointer.
      // NOLINTNEXTLINE(performance-no-int-to-ptr)
      const void* offset = reinterpret_cast<const void*>(attribute.offset);
      glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                            sizeof(Vertex), offset);
    }
  }
  glBindVertexArray(m_vertexArray);
  if (m_uploadedRevision == m_revision) return;
  // The rest of a buffer already holds what it should.
  if (m_uploadedRevision && m_notUploaded) {
    m_uploadedRevision = m_revision;
    const Change part = *std::exchange(m_notUploaded, std::nullopt);
    // The GL_ARRAY_BUFFER binding is not part of the vertex array and may be another mesh's by
    // now; the index buffer came back with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    const auto upload = [](GLenum target, const auto& values, size_t first, size_t end) {
      if (first == end) return;
      const size_t size = sizeof(values[0]);
      glBufferSubData(target, static_cast<GLintptr>(first * size),
                      static_cast<GLsizeiptr>((end - first) * size), &values[first]);
    };
    upload(GL_ARRAY_BUFFER, m_vertices, part.firstVertex, part.endVertex);
    upload(GL_ELEMENT_ARRAY_BUFFER, m_indices, part.firstIndex, part.endIndex);
    return;
  }
  m_notUploaded.reset();
  // A mesh that is sent whole a second time is taken to be one that keeps changing.
  const GLenum usage = m_uploadedRevision ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  m_uploadedRevision = m_revision;
  glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
  const auto bytes = [](auto& values) { return static_cast<GLsizeiptr>(std::span(values).size_bytes()); };
  glBufferData(GL_ARRAY_BUFFER, bytes(m_vertices), m_vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes(m_indices), m_indices.data(), usage);
}

}  // namespace hueloom
