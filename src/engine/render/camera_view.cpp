#include "engine/render/camera_view.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/core/digest.h"
#include "engine/core/resource.h"
#include "engine/render/device.h"
#include "engine/render/geometry.h"
#include "engine/render/graphics.h"
#include "engine/render/revision.h"
#include "engine/render/shader_program.h"
#include "engine/render/shader_source.h"
#include "engine/scene/scene_object.h"

namespace hueloom {
namespace {

// Passes that differ only in how they blend, test and write share a program, and differ only here.
void AddPassState(const PassState& state, Digest& digest) {
  digest.Add(static_cast<int32_t>(state.blend), static_cast<int32_t>(state.depth),
             static_cast<int32_t>(state.cull), static_cast<int32_t>(state.stencil),
             static_cast<int32_t>(state.stencilReference), static_cast<int32_t>(state.stencilReplaces),
             static_cast<int32_t>(state.writesColor));
}

void AddUniforms(const ShaderProgram& program, const DrawCall& draw, Digest& digest) {
  for (const ShaderProgram::Uniform& uniform : program.uniforms()) {
    if (uniform.kind == ShaderProgram::Kind::Sampler) {
      digest.Add(uniform.TextureFor(draw)->revision());
    } else if (uniform.kind == ShaderProgram::Kind::Matrix) {
      digest.Add(uniform.MatrixFor(draw));
    } else {
      digest.Add(uniform.VectorFor(draw));
    }
  }
}

size_t IndexCount(const DrawCall& draw) {
  const size_t available = draw.mesh->indices().size();
  return draw.firstIndex >= available ? 0 : std::min<size_t>(draw.indexCount, available - draw.firstIndex);
}

}  // namespace

// What a draw takes from its mesh: the triangles' contents and their box.
struct MeshPart {
  uint64_t contents = 0;
  Bounds bounds;
  bool isEmpty = true;
  // The lowest and highest vertex that the part's indices name.
  uint32_t lowVertex = 0;
  uint32_t highVertex = 0;
  // For a part, each triangle's contents and box, so that a change to a few of them can be told apart.
  std::shared_ptr<const std::vector<std::pair<uint64_t, Bounds>>> triangles;
};

namespace {

// Whether the indices of `part` that a draw takes from `first` on, and the vertices that they name, are
// outside what `change` changed.
bool Untouched(const Mesh& mesh, const Mesh::Change& change, const MeshPart& part, size_t first,
               size_t count) {
  if (change.firstIndex < change.endIndex && first < change.endIndex && change.firstIndex < first + count)
    return false;
  if (change.firstVertex == change.endVertex || part.isEmpty || change.endVertex <= part.lowVertex ||
      change.firstVertex > part.highVertex)
    return true;
  return std::none_of(
      mesh.indices().begin() + static_cast<std::ptrdiff_t>(first),
      mesh.indices().begin() + static_cast<std::ptrdiff_t>(first + count),
      [&](uint32_t index) { return index >= change.firstVertex && index < change.endVertex; });
}

// A draw of a whole mesh is known by the mesh's revision. A draw of a part, such as one batch of a canvas,
// by the vertices of its triangles, since the rest of the mesh may be rebuilt around a part that stays.
class MeshParts {
 public:
  const MeshPart& Of(const DrawCall& draw) {
    const size_t count = IndexCount(draw);
    const Mesh& mesh = *draw.mesh;
    if (count == mesh.indices().size()) {
      m_whole = {mesh.revision(), mesh.bounds(), count == 0};
      return m_whole;
    }
    const Key key{mesh.revision(), draw.firstIndex, count};
    if (const auto found = m_parts.find(key); found != m_parts.end()) return found->second;
    // A part that the mesh's last change left alone is what it was, and moves on to the new revision: a
    // canvas that changes one text keeps its other parts' measures.
    if (const auto& change = mesh.lastChange()) {
      auto kept = m_parts.find(Key{change->from, draw.firstIndex, count});
      if (kept != m_parts.end() && Untouched(mesh, *change, kept->second, draw.firstIndex, count)) {
        auto node = m_parts.extract(kept);
        node.key() = key;
        return m_parts.insert(std::move(node)).position->second;
      }
    }
    if (m_parts.size() >= kMostKept || m_triangles >= kMostTriangles) {
      m_parts.clear();
      m_triangles = 0;
    }
    MeshPart part = Measure(mesh, draw.firstIndex, count);
    if (part.triangles) m_triangles += part.triangles->size();
    return m_parts.emplace(key, std::move(part)).first->second;
  }

 private:
  static constexpr size_t kMostKept = 4096;
  // Parts of meshes that have since changed stay until a clear; their triangles are the bulk of it.
  static constexpr size_t kMostTriangles = 65536;

  struct Key {
    uint64_t revision;
    size_t first, count;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<uint64_t>()(key.revision * 0x9E3779B97F4A7C15ull ^ key.first * 31 ^ key.count);
    }
  };

  static MeshPart Measure(const Mesh& mesh, size_t first, size_t count) {
    // Without padding, so that equal vertices have equal bytes.
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec3) + sizeof(Color32) + sizeof(Vec2) + sizeof(Vec4));
    MeshPart part{.contents = 0xCBF29CE484222325ull ^ count, .isEmpty = count == 0};
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(std::numeric_limits<float>::lowest());
    auto triangles = std::make_shared<std::vector<std::pair<uint64_t, Bounds>>>();
    triangles->reserve(count / 3);
    uint64_t triangle = 0xCBF29CE484222325ull;
    Vec3 triangleLow = low;
    Vec3 triangleHigh = high;
    part.lowVertex = UINT32_MAX;
    for (size_t i = first; i < first + count; ++i) {
      part.lowVertex = std::min(part.lowVertex, mesh.indices()[i]);
      part.highVertex = std::max(part.highVertex, mesh.indices()[i]);
      const Vertex& vertex = mesh.vertices()[mesh.indices()[i]];
      uint32_t words[sizeof(Vertex) / sizeof(uint32_t)];
      std::memcpy(words, &vertex, sizeof words);
      for (const uint32_t word : words) {
        part.contents = (part.contents ^ word) * 0x100000001B3ull;
        triangle = (triangle ^ word) * 0x100000001B3ull;
      }
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
      triangleLow = glm::min(triangleLow, vertex.position);
      triangleHigh = glm::max(triangleHigh, vertex.position);
      if ((i - first) % 3 == 2) {
        triangles->emplace_back(triangle, Bounds::FromMinMax(triangleLow, triangleHigh));
        triangle = 0xCBF29CE484222325ull;
        triangleLow = Vec3(std::numeric_limits<float>::max());
        triangleHigh = Vec3(std::numeric_limits<float>::lowest());
      }
    }
    if (!part.isEmpty) part.bounds = Bounds::FromMinMax(low, high);
    // Only whole triangles can be told apart.
    if (count % 3 == 0) part.triangles = std::move(triangles);
    return part;
  }

  MeshPart m_whole;
  std::unordered_map<Key, MeshPart, KeyHash> m_parts;
  size_t m_triangles = 0;
};

MeshParts& Parts() {
  static MeshParts parts;
  return parts;
}

// Every edge may reach a pixel past the triangles that make it: by rounding, and by a skirt.
constexpr float kBoundsPadding = 2;
// A rim vertex's normal is the sum of its two edges' unit normals.
constexpr float kLongestRimNormal = 2;

// The pixels of a target of `size` that a box can reach, `padding` pixels around.
PixelRect BoxReach(const Bounds& bounds, const Mat4& objectToClip, Vec2 size, float padding) {
  const PixelRect whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    const Vec4 clip = objectToClip * Vec4(bounds.center + sign * bounds.extents, 1);
    if (!(clip.w > 1e-6f)) return whole;
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * size;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  const Vec2 from = glm::floor(low - padding);
  const Vec2 to = glm::ceil(high + padding);
  if (!(from.x < to.x && from.y < to.y)) return whole;  // Not a number somewhere.
  const Vec2 lowest(static_cast<float>(INT32_MIN / 2));
  const Vec2 highest(static_cast<float>(INT32_MAX / 2));
  const Vec2i a(glm::clamp(from, lowest, highest));
  const Vec2i b(glm::clamp(to, lowest, highest));
  return PixelRect{a.x, a.y, b.x, b.y}.Intersection(whole);
}

// The pixels of a target of `size` that `draw` can colour, as far as its shader's passes reach.
PixelRect ReachOf(const DrawCall& draw, const MeshPart& part, const Mat4& worldToClip, Vec2 size) {
  const PixelRect whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  const Mat4 objectToClip = worldToClip * draw.localToWorld;
  Shader* shader = draw.material->shader();
  if (shader->source().reach == PassReach::WholeTarget) return whole;
  float rimPixels = 0;
  for (int pass = 0; pass < shader->passCount(); ++pass) {
    if (shader->source().passes[pass].reach != PassReach::MeshBoxAndRims) continue;
    const ShaderProgram* program = shader->Program(pass, draw.material->keywords());
    if (!program) continue;
    static const PropertyId kRimPixels("_RimPixels");
    for (const ShaderProgram::Uniform& uniform : program->uniforms()) {
      if (uniform.id == kRimPixels) rimPixels = std::max(rimPixels, std::abs(uniform.VectorFor(draw).x));
    }
  }
  if (part.isEmpty) return {};
  float padding = kBoundsPadding;
  if (rimPixels > 0) {
    // The skirt is measured in pixels along the object's x; a y that is drawn larger stretches it.
    const float alongX = glm::length(Vec2(objectToClip[0]) * size * 0.5f);
    const float alongY = glm::length(Vec2(objectToClip[1]) * size * 0.5f);
    padding += rimPixels * kLongestRimNormal * std::max(1.0f, alongY / std::max(alongX, 1e-6f));
  }
  PixelRect reach = BoxReach(part.bounds, objectToClip, size, padding);
  if (draw.scissor) reach = reach.Intersection(Device::ScissorPixels(*draw.scissor));
  return reach.isEmpty() ? PixelRect{} : reach;
}

// What a camera gathered last time, by camera. Another camera made later at the same address is held to
// the same stamp and draws, which say all that its view is made of.
struct Gathered {
  struct Stamp {
    uint64_t revision;
    uint64_t stateRevision;
    uint64_t turnover;
    Mat4 worldToClip;
    Vec2 size;
  };
  std::optional<Stamp> stamp;
  DrawList submitted;
  DrawList sorted;
  std::vector<uint64_t> digests;
  std::vector<PixelRect> bounds;
  std::vector<uint64_t> states;
  std::vector<std::shared_ptr<const CameraView::Triangles>> triangles;
  // Each draw's part of its mesh, and the mesh's revision then.
  std::vector<MeshPart> parts;
  std::vector<uint64_t> revisions;
};

Gathered& LastGathered(const Camera& camera) {
  static std::unordered_map<const Camera*, Gathered> gathered;
  constexpr size_t kMostCameras = 64;
  if (gathered.size() >= kMostCameras && !gathered.contains(&camera)) gathered.clear();
  return gathered[&camera];
}

// Bits, not values: 0 and -0 differ, and a NaN equals its own copy. Only types without padding come here.
template <class T>
bool SameBytes(const T& a, const T& b) {
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Bit for bit, so that a draw that would hash differently is never taken for the same.
bool SameDraws(const DrawList& before, const DrawList& now) {
  return std::ranges::equal(before, now, [](const DrawCall& a, const DrawCall& b) {
    return a.mesh == b.mesh && a.material == b.material && SameBytes(a.localToWorld, b.localToWorld) &&
           a.mainTexture == b.mainTexture && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
           a.scissor.has_value() == b.scissor.has_value() &&
           (!a.scissor || SameBytes(*a.scissor, *b.scissor)) && a.sortingOrder == b.sortingOrder &&
           a.queue == b.queue && SameBytes(a.distance, b.distance);
  });
}

}  // namespace

void CameraView::Announce(Camera& camera) {
  const Ref<Camera> alive(&camera);
  camera.onPreCull.Raise();
  if (alive) camera.onPreRender.Raise();
}

CameraView::CameraView(const Camera& camera)
    : m_target(camera.targetTexture.get()),
      m_size(camera.pixelSize()),
      m_worldToClip(camera.projectionMatrix() * camera.worldToCameraMatrix()),
      m_clearFlags(camera.clearFlags),
      m_background(camera.backgroundColor) {
  ImageFilter* filter = camera.GetComponent<ImageFilter>();
  if (filter && dynamic_cast<Component&>(*filter).enabled()) m_filter = filter;

  DrawList submitted;
  for (DrawSource* source : DrawSource::Visible()) source->Submit(camera, submitted);
  std::erase_if(submitted, [](const DrawCall& draw) {
    return !draw.mesh || !draw.material || !draw.material->shader();
  });

  // The same draws of the same resources, none changed since, sort, hash and reach as they did.
  Gathered& last = LastGathered(camera);
  const Gathered::Stamp stamp{LastRevision(), LastStateRevision(), Resource::turnover(), m_worldToClip,
                              m_size};
  const bool sameDraws = last.stamp && SameDraws(last.submitted, submitted);
  if (sameDraws && SameBytes(*last.stamp, stamp)) {
    m_draws = last.sorted;
    m_drawDigests = last.digests;
    m_drawBounds = last.bounds;
    m_drawStates = last.states;
    m_drawTriangles = last.triangles;
    return;
  }
  // When only meshes changed, the draws also keep their order and states, and those whose triangles are as
  // they were keep their reach.
  Gathered::Stamp meshesAside = stamp;
  meshesAside.revision = last.stamp ? last.stamp->revision : 0;
  if (sameDraws && SameBytes(*last.stamp, meshesAside)) {
    m_draws = last.sorted;
    m_drawStates = last.states;
    for (size_t i = 0; i < m_draws.size(); ++i) {
      const DrawCall& draw = m_draws[i];
      const Mesh& mesh = *draw.mesh;
      const size_t count = hueloom::IndexCount(draw);
      const std::optional<Mesh::Change>& change = mesh.lastChange();
      // A part of a mesh that the mesh's change left alone is what it was.
      if (mesh.revision() == last.revisions[i] ||
          (change && change->from == last.revisions[i] && count < mesh.indices().size() &&
           Untouched(mesh, *change, last.parts[i], draw.firstIndex, count))) {
        m_drawDigests.push_back(last.digests[i]);
        m_drawBounds.push_back(last.bounds[i]);
        m_drawTriangles.push_back(last.triangles[i]);
      } else {
        last.parts[i] = Parts().Of(draw);
        Digest digest;
        digest.Add(m_drawStates[i], last.parts[i].contents);
        m_drawDigests.push_back(digest.value());
        m_drawBounds.push_back(ReachOf(draw, last.parts[i], m_worldToClip, m_size));
        m_drawTriangles.push_back(TrianglesOf(draw, last.parts[i]));
      }
      last.revisions[i] = mesh.revision();
    }
    last.stamp = stamp;
    last.digests = m_drawDigests;
    last.bounds = m_drawBounds;
    last.triangles = m_drawTriangles;
    return;
  }

  m_draws = submitted;
  std::ranges::stable_sort(m_draws, {}, [](const DrawCall& draw) {
    return std::tuple(draw.sortingOrder, draw.queue, -draw.distance);
  });
  std::vector<MeshPart> parts;
  std::vector<uint64_t> revisions;
  for (const DrawCall& draw : m_draws) {
    const MeshPart& part = parts.emplace_back(Parts().Of(draw));
    revisions.push_back(draw.mesh->revision());
    // All but the triangles: two draws in the same state differ only where their triangles do.
    Digest state;
    state.Add(draw.localToWorld, draw.scissor.value_or(Rect{0, 0, -1, -1}));
    Shader* shader = draw.material->shader();
    for (int pass = 0; pass < shader->passCount(); ++pass) {
      const ShaderProgram* program = shader->Program(pass, draw.material->keywords());
      state.Add(reinterpret_cast<std::uintptr_t>(program));
      AddPassState(shader->source().passes[pass].state, state);
      if (program) AddUniforms(*program, draw, state);
    }
    Digest digest;
    digest.Add(state.value(), part.contents);
    m_drawDigests.push_back(digest.value());
    m_drawStates.push_back(state.value());
    m_drawBounds.push_back(ReachOf(draw, part, m_worldToClip, m_size));
    m_drawTriangles.push_back(TrianglesOf(draw, part));
  }
  last = {stamp,        std::move(submitted), m_draws,          m_drawDigests,       m_drawBounds,
          m_drawStates, m_drawTriangles,      std::move(parts), std::move(revisions)};
}

// Only for a part of a mesh whose reach its triangles' boxes tell: one whose passes reach no further.
std::shared_ptr<const CameraView::Triangles> CameraView::TrianglesOf(const DrawCall& draw,
                                                                     const MeshPart& part) const {
  if (!part.triangles) return nullptr;
  if (draw.material->shader()->source().reach != PassReach::MeshBox) return nullptr;
  std::optional<PixelRect> scissor;
  if (draw.scissor) scissor = Device::ScissorPixels(*draw.scissor);
  return std::make_shared<Triangles>(
      Triangles{part.triangles, m_worldToClip * draw.localToWorld, m_size, scissor});
}

PixelRect CameraView::Triangles::Reach(size_t triangle) const {
  PixelRect reach = BoxReach((*boxes)[triangle].second, objectToClip, size, kBoundsPadding);
  if (scissor) reach = reach.Intersection(*scissor);
  return reach.isEmpty() ? PixelRect{} : reach;
}

std::optional<uint64_t> CameraView::Fingerprint() const {
  if (m_filter) return std::nullopt;
  return ViewDigest(m_draws.size());
}

uint64_t CameraView::ViewDigest(size_t drawCount) const {
  Digest digest;
  digest.Add(m_size, m_worldToClip, m_clearFlags, m_background);
  for (size_t i = 0; i < drawCount; ++i) digest.Add(m_drawDigests[i]);
  return digest.value();
}

void CameraView::Draw(const std::optional<PixelRect>& clip) const {
  if (!m_filter) return DrawUnfiltered(m_target, clip);
  // A filter may move any pixel anywhere, so it is always given the whole image.
  const TemporaryTexture image(static_cast<int>(m_size.x), static_cast<int>(m_size.y),
                               UsesDepthOrStencil(m_draws) ? 24 : 0);
  DrawUnfiltered(image.get(), std::nullopt);
  m_filter->OnRenderImage(image.get(), m_target);
}

DrawList CameraView::Reaching(size_t first, const std::optional<PixelRect>& clip) const {
  DrawList draws;
  for (size_t i = first; i < m_draws.size(); ++i) {
    if (!clip || m_drawBounds[i].Overlaps(*clip)) draws.push_back(m_draws[i]);
  }
  return draws;
}

void CameraView::DrawUnfiltered(RenderTexture* target, const std::optional<PixelRect>& clip) const {
  using enum Camera::ClearFlags;
  Device::Clear(target, m_clearFlags == SolidColor ? std::optional(m_background) : std::nullopt,
                m_clearFlags != Nothing && UsesDepthOrStencil(m_draws));
  if (!clip) return Device::Draw(target, m_worldToClip, m_draws);
  Device::Draw(target, m_worldToClip, Reaching(0, clip));
}

size_t CameraView::IndexCount(size_t draw) const {
  return hueloom::IndexCount(m_draws[draw]);
}

PixelRect CameraView::RowsCopiedOver(size_t draw) const {
  if (!m_draws[draw].material->copiesRows()) return {};
  return Device::RowsCopiedOver(m_worldToClip, m_draws[draw], m_size);
}

void CameraView::DrawBottom(size_t count) const {
  if (clearsToColor()) Device::Clear(nullptr, m_background, false);
  Device::Draw(nullptr, m_worldToClip, std::span(m_draws).first(count));
}

// Below `first` nothing used depth or stencil, so a clear of them there would leave them as it does here.
void CameraView::DrawTop(size_t first, const std::optional<PixelRect>& clip) const {
  const std::span<const DrawCall> rest = std::span(m_draws).subspan(first);
  Device::Clear(nullptr, std::nullopt,
                m_clearFlags != Camera::ClearFlags::Nothing && UsesDepthOrStencil(rest));
  if (!clip) return Device::Draw(nullptr, m_worldToClip, rest);
  Device::Draw(nullptr, m_worldToClip, Reaching(first, clip));
}

bool CameraView::UsesDepthOrStencil(std::span<const DrawCall> draws) {
  return std::ranges::any_of(
      draws, [](const DrawCall& draw) { return draw.material->shader()->source().UsesDepthOrStencil(); });
}

}  // namespace hueloom
