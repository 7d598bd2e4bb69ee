/*
 * Turns a piece's stored vertex and index lists into its top and side meshes. Both builders cut
 * the index list to whole triangles, look for edges that belong to a single triangle, and work out
 * how the vertices on those edges move outwards. The rim made from this is appended last, so the
 * stored vertices and triangles keep their places at the front.
 */
#include "jigsaw/piece/chunk_mesh.h"

#include <algorithm>
#include <span>

namespace hueloom {
namespace {

// An edge of one triangle only, with that triangle's third corner.
struct OpenEdge {
  uint32_t from;
  uint32_t to;
  uint32_t inner;
};

std::vector<OpenEdge> FindOpenEdges(std::span<const uint32_t> indices) {
  std::vector<OpenEdge> edges;
  edges.reserve(indices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    for (size_t k = 0; k < 3; ++k) {
      // Ordering the two ends makes direction irrelevant: 5 to 2 and 2 to 5 both become (2, 5).
      // Edges match by index, so vertices that merely share a position do not join.
      const auto [from, to] = std::minmax(indices[i + k], indices[i + (k + 1) % 3]);
      edges.push_back({from, to, indices[i + (k + 2) % 3]});
    }
  }
  const auto key = [](const OpenEdge& edge) { return uint64_t{edge.from} << 32 | edge.to; };
  std::ranges::sort(edges, {}, key);
  std::vector<OpenEdge> open;
  for (size_t i = 0; i < edges.size(); ++i) {
    // Equal keys are neighbours after the sort, so a look to either side finds a shared edge, even
    // one used by three triangles.
    const bool shared = (i > 0 && key(edges[i - 1]) == key(edges[i])) ||
                        (i + 1 < edges.size() && key(edges[i + 1]) == key(edges[i]));
    if (!shared) open.push_back(edges[i]);
  }
  return open;
}

// For each vertex, the step that takes both of its open edges one unit outwards. `place` says where a
// vertex lies in the plane that is meant.
template <class Place>
std::vector<Vec2> OutwardSteps(std::span<const Vertex> vertices, std::span<const OpenEdge> edges,
                               Place place) {
  constexpr float kLongestStep = 1.5f;
  std::vector<Vec2> steps(vertices.size(), Vec2(0));
  for (const OpenEdge& edge : edges) {
    const Vec2 start = place(vertices[edge.from]);
    const Vec2 along = place(vertices[edge.to]) - start;
    // An edge without length has no direction, and normalizing it would spread NaN to its
    // vertices.
    if (along == Vec2(0)) continue;
    Vec2 normal = glm::normalize(Vec2(along.y, -along.x));
    // The third corner decides which side is outside, so the triangles' winding does not matter.
    if (glm::dot(normal, place(vertices[edge.inner]) - start) > 0) normal = -normal;
    steps[edge.from] += normal;
    steps[edge.to] += normal;
  }
  for (Vec2& step : steps) {
    const float length = glm::length(step);
    // For two unit normals, a step of length 2 / length moves both edges by one. At a square
    // corner (1, 0) + (0, 1) has length 1.41, so the step is (1, 1). Sharper corners are capped at
    // 1.5, and a vertex with no open edge, or with opposing normals, gets no step.
    step = length > 1e-3f ? step / length * std::min(2 / length, kLongestStep) : Vec2(0);
  }
  return steps;
}

void AppendRim(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices,
               std::span<const OpenEdge> edges) {
  const std::vector<Vec2> steps =
      OutwardSteps(vertices, edges, [](const Vertex& v) { return Vec2(v.position); });
  std::vector<uint32_t> innerCopies(vertices.size(), 0);
  // The outer copy follows the inner one.
  const auto innerCopyOf = [&](uint32_t index) {
    // Zero can mean "not copied yet" because copies are appended behind at least one vertex, so no
    // copy has index 0.
    if (innerCopies[index] == 0) {
      innerCopies[index] = static_cast<uint32_t>(vertices.size());
      Vertex copy = vertices[index];
      copy.normal = Vec3(steps[index], 0);
      for (const float side : {-1.0f, 1.0f}) {
        copy.extra = Vec4(Vec2(copy.extra), side, 1);
        vertices.push_back(copy);
      }
    }
    return innerCopies[index];
  };
  for (const OpenEdge& edge : edges) {
    const uint32_t a = innerCopyOf(edge.from);
    const uint32_t b = innerCopyOf(edge.to);
    // With a = 10 and b = 12 the triangles are 10, 12, 13 and 10, 13, 11. The inner ends must come
    // first, since ChunkBatch::Rebuild reads the edge from the first two indices.
    indices.insert(indices.end(), {a, b, b + 1, a, b + 1, a + 1});
  }
}

// Seven indices keep six. ChunkBatch::Rebuild rounds the same way to find where the top's rim
// begins, so the two must agree.
std::vector<uint32_t> WholeTriangles(const std::vector<int>& indices) {
  return {indices.begin(), indices.end() - static_cast<ptrdiff_t>(indices.size() % 3)};
}

}  // namespace

void BuildTopMesh(const ChunkObjectData& data, Mesh& mesh) {
  std::vector<Vertex> vertices;
  vertices.reserve(3 * data.vertices_top.size());
  for (size_t i = 0; i < data.vertices_top.size(); ++i) {
    vertices.push_back(
        {.position = data.vertices_top[i], .uv = data.uvs_top[i], .normal = data.normals_top[i]});
  }
  std::vector<uint32_t> indices = WholeTriangles(data.triangles_top);
  const std::vector<OpenEdge> edges = FindOpenEdges(indices);
  const std::vector<Vec2> uvSteps = OutwardSteps(vertices, edges, [](const Vertex& v) { return v.uv; });
  // This has to precede AppendRim, whose copies take over extra.xy from the vertices.
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i].extra = Vec4(-uvSteps[i], 0, 0);
  AppendRim(vertices, indices, edges);
  mesh.Set(vertices, indices);
}

void BuildSideMesh(const ChunkObjectData& data, Mesh& mesh) {
  std::vector<Vertex> vertices;
  for (size_t i = 0; i < data.vertices_side.size(); ++i) {
    vertices.push_back({.position = data.vertices_side[i], .color = data.colors_side[i]});
  }
  std::vector<uint32_t> indices = WholeTriangles(data.triangles_side);
  mesh.Set(vertices, indices);
  mesh.RecalculateNormals();

  // The middle height of the slab tells its two ends apart: with z from 0 to 0.1, only open edges
  // with both ends beyond 0.05 stay.
  const float footLevel = mesh.bounds().center.z;
  std::vector<OpenEdge> edges = FindOpenEdges(indices);
  std::erase_if(edges, [&](const OpenEdge& edge) {
    return vertices[edge.from].position.z <= footLevel || vertices[edge.to].position.z <= footLevel;
  });
  // Fetches the vertices back with the normals just calculated, which the local list lacks.
  vertices = mesh.vertices();
  AppendRim(vertices, indices, edges);
  mesh.Set(vertices, indices);
}

}  // namespace hueloom
