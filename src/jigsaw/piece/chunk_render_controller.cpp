/*
 * Keeps one inactive copy per piece, all fitted to the same area in front of a camera, and renders
 * them one at a time into textures. InitChunks builds the copies and the two materials they share;
 * RenderChunk looks a copy up by its chunk id. OnExitJigsaw removes the copies but leaves the
 * materials for the next puzzle, and OnDestroy releases those.
 */
#include "jigsaw/piece/chunk_render_controller.h"

#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/piece/chunk_object.h"

namespace hueloom {
namespace {

constexpr float kFill = 0.9f;
constexpr float kFootDrop = 0.04f;  // Of the area's height.
// The strip shows thumbnails at less than half their size.
constexpr float kRimPixels = 3;

}  // namespace

void ChunkRenderObject::Create(const ChunkObject& piece) {
  chunkId = piece.Data().chunkId;
  chunkNumber = piece.Data().number;
  meshRootObj->transform()->SetLocalRotation(piece.meshRootObj->transform()->localRotation());
  footObj->mesh = topObj->mesh = piece.GetMesh_Top();
  Transform* top = topObj->transform();
  top->SetLocalRotation(piece.topObj->transform()->localRotation());
  top->SetLocalScale(piece.topObj->transform()->localScale());
  // Moves the face's centre to where its pivot was: pivot 1 and centre 1.5 become pivot 0.5 and
  // centre 1. The bounds depend on rotation and scale, so those are set first.
  top->SetPosition(2.0f * top->position() - topObj->bounds().center);
}

void ChunkRenderObject::AdaptRenderBounds(const Bounds& area) {
  const Bounds face = topObj->bounds();
  const float longerSide = std::max({face.size().x, face.size().y, 1e-4f});
  Transform* meshRoot = meshRootObj->transform();
  meshRoot->SetPosition(meshRoot->position() + Vec3(Vec2(area.center - face.center), 0));
  // An area 1 wide and a face 0.5 by 0.3 give 1 / 0.5 * 0.9 = 1.8. The floor in longerSide avoids
  // a division by zero for a face without size.
  meshRoot->SetLocalScale(meshRoot->localScale() * (area.size().x / longerSide * kFill));
  footObj->transform()->SetPosition(topObj->transform()->position() - Vec3(0, area.size().y * kFootDrop, 0));
}

void ChunkRenderController::OnWake() {
  BoardSingleton::OnWake();
  m_RenderBounds = renderBoundsObj->bounds();
}

void ChunkRenderController::OnDestroy() {
  Destroy(m_ChunkTopMat);
  Destroy(m_footMat);
}

void ChunkRenderController::InitChunks(const std::vector<Ref<ChunkObject>>& pieces, Texture* colorTexture) {
  // The old copies have to go first: emplace keeps an existing entry, so one of them would win
  // over a new copy with the same id.
  OnExitJigsaw();
  const PJigsawController& board = *PJigsawController::Instance();
  if (!m_ChunkTopMat) {
    m_ChunkTopMat = Material::Copy(*board.srcChunkTopMaterial);
    m_footMat = Material::Create("Jigsaw_poly/Silhouette");
    for (Material* material : {m_ChunkTopMat, m_footMat}) material->SetFloat("_RimPixels", kRimPixels);
  }
  m_ChunkTopMat->SetMainTexture(colorTexture);
  const Color sideColor = Lerp(board.paramInfo->sideBottomColor, board.paramInfo->sideTopColor, 0.5f);
  m_footMat->SetColor("_Color", sideColor);
  // Filtering blends the edge with the colour of the transparent ground, so that had better be a fitting one.
  renderCam->backgroundColor = sideColor.WithAlpha(0);

  for (const ChunkObject* piece : pieces) {
    auto* copy = renderChunkTemplate->InstantiateInactive(chunkHolder->sceneObject())
                     ->GetComponent<ChunkRenderObject>();
    copy->Create(*piece);
    copy->topObj->sharedMaterial = m_ChunkTopMat;
    copy->footObj->sharedMaterial = m_footMat;
    copy->AdaptRenderBounds(m_RenderBounds);
    m_ChunkRenderObjectDic.emplace(copy->chunkId, copy);
  }
}

void ChunkRenderController::RenderChunk(int chunkID, RenderTexture* texture) {
  const auto copy = m_ChunkRenderObjectDic.find(chunkID);
  if (copy == m_ChunkRenderObjectDic.end() || !texture) return;
  renderCam->targetTexture = texture;
  // All copies occupy the same area, so just one may be active while the camera draws.
  copy->second->sceneObject()->SetActive(true);
  renderCam->Render();
  copy->second->sceneObject()->SetActive(false);
  renderCam->targetTexture = nullptr;
}

void ChunkRenderController::OnExitJigsaw() {
  for (const auto& [id, copy] : m_ChunkRenderObjectDic) Destroy(copy->sceneObject());
  m_ChunkRenderObjectDic.clear();
  if (m_ChunkTopMat) m_ChunkTopMat->SetMainTexture(nullptr);
}

}  // namespace hueloom
