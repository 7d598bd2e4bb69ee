#include "jigsaw/piece/chunk_batch.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/render/camera.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/piece/chunk_mesh.h"
#include "jigsaw/piece/chunk_object.h"
#include "jigsaw/piece/pjigsaw_material_set.h"
#include "jigsaw/pjigsaw_define.h"

namespace hueloom {
namespace {

struct MeshBuilder {
  // Answers the index of the first vertex.
  uint32_t AddVertices(const Mesh& mesh, const Mat4& toBatch) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const glm::mat3 turn = glm::mat3(toBatch) / std::max(glm::length(toBatch[0]), 1e-6f);
    for (Vertex vertex : mesh.vertices()) {
      vertex.position = toBatch * Vec4(vertex.position, 1);
      vertex.normal = turn * vertex.normal;
      vertices.push_back(vertex);
    }
    return first;
  }

  void AddIndices(std::span<const uint32_t> source, uint32_t firstVertex) {
    for (const uint32_t index : source) indices.push_back(firstVertex + index);
  }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// The same for both pieces that meet along an edge: its middle, to a two-thousandth of a board unit.
uint64_t EdgeKey(Vec3 a, Vec3 b) {
  const auto cell = [](float sum) { return static_cast<uint32_t>(std::lrint(sum * 1000)); };
  return uint64_t{cell(a.x + b.x)} << 32 | cell(a.y + b.y);
}

Mat4 LocalMatrix(const SceneObject* object, const SceneObject* ancestor) {
  Mat4 matrix(1);
  for (; object != ancestor; object = object->parent()) {
    const Transform& pose = *object->transform();
    matrix = ComposeMatrix(pose.localPosition(), pose.localRotation(), pose.localScale()) * matrix;
  }
  return matrix;
}

std::vector<ChunkBatch*>& AllBatches() {
  static std::vector<ChunkBatch*> batches;
  return batches;
}

std::vector<ChunkFaceRenderer*>& AllFaces() {
  static std::vector<ChunkFaceRenderer*> faces;
  return faces;
}

// Faces that came or went, pieces that may have started or stopped resting, and changes to the board's list
// of pieces: while none has since the last walk, the faces stand as that walk left them, and the batch holds
// what it held.
uint64_t g_restingChanges = 0;

}  // namespace

ChunkBatch::ChunkBatch() {
  static const bool hooked = (DrawSource::AddWalkHook(&ChunkBatch::ForgetChecks), true);
  (void)hooked;
  AllBatches().push_back(this);
}

ChunkBatch::~ChunkBatch() {
  std::erase(AllBatches(), this);
}

void ChunkBatch::ForgetChecks() {
  for (ChunkBatch* batch : AllBatches()) batch->m_checked = false;
}

void ChunkBatch::OnWake() {
  m_tops = Mesh::Create();
  m_sides = Mesh::Create();
}

void ChunkBatch::OnDestroy() {
  Destroy(m_tops);
  Destroy(m_sides);
}

void ChunkBatch::Submit(const Camera& camera, DrawList& draws) {
  if (!camera.Sees(sceneObject()->layer())) return;
  if (!std::exchange(m_checked, true) && std::exchange(m_checkedAt, g_restingChanges) != g_restingChanges &&
      !IsCurrent()) {
    Rebuild();
  }
  const auto add = [&](Mesh* mesh, Material* material, int order) {
    draws.push_back({.mesh = mesh,
                     .material = material,
                     .localToWorld = transform()->localToWorld(),
                     .sortingOrder = order,
                     .queue = RenderQueue::kOpaque});
  };
  add(m_sides, PJigsawMaterialSet::chunkSideMat, BoardOrder::kRestingSides);
  add(m_tops, PJigsawMaterialSet::chunkTopMat, BoardOrder::kRestingTops);
}

bool ChunkBatch::IsCurrent() const {
  auto member = m_members.begin();
  for (const Ref<ChunkObject>& chunk : PJigsawController::Instance()->allChunks()) {
    if (chunk->IsAtRest() && (member == m_members.end() || *member++ != chunk)) return false;
  }
  return member == m_members.end();
}

// Triangles are what a software renderer pays for. So where two resting pieces meet only one rim is drawn,
// and a piece that others enclose has no sides.
void ChunkBatch::Rebuild() {
  m_members = PJigsawController::Instance()->allChunks();
  std::erase_if(m_members, [](const ChunkObject* chunk) { return !chunk->IsAtRest(); });

  struct RimQuad {
    std::span<const uint32_t> indices;
    uint32_t firstVertex;
    size_t member;
    bool shared = false;
  };
  MeshBuilder tops;
  std::vector<RimQuad> rims;
  std::unordered_map<uint64_t, size_t> rimOfEdge;
  std::vector<int> openEdges(m_members.size(), 0);
  for (size_t member = 0; member < m_members.size(); ++member) {
    const ChunkObject& chunk = *m_members[member];
    const std::span<const uint32_t> indices = chunk.GetMesh_Top()->indices();
    const size_t faceEnd = chunk.Data().triangles_top.size() / 3 * 3;
    const uint32_t first = tops.AddVertices(*chunk.GetMesh_Top(), LocalMatrix(chunk.topObj, sceneObject()));
    tops.AddIndices(indices.first(faceEnd), first);
    for (size_t i = faceEnd; i < indices.size(); i += kIndicesPerRimEdge) {
      const auto corner = [&](size_t k) { return tops.vertices[first + indices[i + k]].position; };
      const auto [known, isNew] = rimOfEdge.try_emplace(EdgeKey(corner(0), corner(1)), rims.size());
      if (isNew) {
        rims.push_back({indices.subspan(i, kIndicesPerRimEdge), first, member});
        ++openEdges[member];
      } else if (!std::exchange(rims[known->second].shared, true)) {
        --openEdges[rims[known->second].member];
      }
    }
  }
  for (const RimQuad& rim : rims) tops.AddIndices(rim.indices, rim.firstVertex);
  m_tops->Set(tops.vertices, tops.indices);

  MeshBuilder sides;
  for (size_t member = 0; member < m_members.size(); ++member) {
    if (openEdges[member] == 0) continue;
    const Mesh& side = *m_members[member]->GetMesh_Side();
    sides.AddIndices(side.indices(),
                     sides.AddVertices(side, LocalMatrix(m_members[member]->sideObj, sceneObject())));
  }
  m_sides->Set(sides.vertices, sides.indices);
}

ChunkFaceRenderer::ChunkFaceRenderer() {
  static const bool hooked = (DrawSource::AddWalkHook(&ChunkFaceRenderer::StandRestingAside), true);
  (void)hooked;
  AllFaces().push_back(this);
  OnRestingMayChange();
}

ChunkFaceRenderer::~ChunkFaceRenderer() {
  std::erase(AllFaces(), this);
  OnRestingMayChange();
}

void ChunkFaceRenderer::OnRestingMayChange() {
  ++g_restingChanges;
}

// Just before the cameras ask, so that a face stands aside exactly when Submit would give nothing. One
// whose piece is gone is asked as before. A piece's two faces are made one after the other, so the second
// mostly takes the first one's answer.
//
// At rest the faces, their pieces and what tells that those live have long left the cache, and each face
// waits for them in turn; so the cache is asked for each of those some faces ahead.
void ChunkFaceRenderer::StandRestingAside() {
  static uint64_t walked = ~uint64_t{0};
  if (std::exchange(walked, g_restingChanges) == g_restingChanges) return;
  constexpr size_t kAhead = 8;
  const std::vector<ChunkFaceRenderer*>& faces = AllFaces();
  const ChunkObject* last = nullptr;
  bool resting = false;
  for (size_t i = 0; i < faces.size(); ++i) {
    if (i + 3 * kAhead < faces.size()) {
      __builtin_prefetch(faces[i + 3 * kAhead]);
      __builtin_prefetch(&faces[i + 3 * kAhead]->chunk);
    }
    if (i + 2 * kAhead < faces.size()) faces[i + 2 * kAhead]->chunk.Prefetch();
    if (i + kAhead < faces.size()) {
      if (const ChunkObject* ahead = faces[i + kAhead]->chunk.get()) ahead->PrefetchRest();
    }
    ChunkFaceRenderer* const face = faces[i];
    const ChunkObject* piece = face->chunk.get();
    if (piece != last) resting = piece && piece->IsAtRest();
    last = piece;
    face->SetStandingAside(resting);
  }
}

// Every camera asks every piece's faces, so the cheap test of the layer goes first.
void ChunkFaceRenderer::Submit(const Camera& camera, DrawList& draws) {
  if (camera.Sees(sceneObject()->layer()) && !chunk->IsAtRest()) MeshRenderer::Submit(camera, draws);
}

}  // namespace hueloom
