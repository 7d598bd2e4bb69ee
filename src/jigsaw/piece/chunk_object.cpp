/*
 * Carries a board piece through its states: lying in its slot, held, gliding home, popping up or
 * lifted to the overlay layer. The methods here switch meshes, materials, draw order, shadow and
 * layer to suit, while decisions about placing or discarding go to the board's controller. A piece
 * needs its data set before ApplyData fills the meshes and poses the parts. Its slot position,
 * which picking up, gliding and the snap test all measure from, is recorded separately by
 * MarkCompletePos.
 */
#include "jigsaw/piece/chunk_object.h"

#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/effects/chunk_lift_shadow.h"
#include "jigsaw/effects/chunk_outline.h"
#include "jigsaw/effects/pjigsaw_ao_camera.h"
#include "jigsaw/piece/chunk_batch.h"
#include "jigsaw/piece/chunk_mesh.h"
#include "jigsaw/piece/pjigsaw_material_set.h"
#include "jigsaw/pjigsaw_define.h"

namespace hueloom {
namespace {

constexpr float kSnapDistance = 0.5f;
constexpr float kLiftHeight = 0.25f;  // On top of a slab's thickness.
constexpr float kMoveSeconds = 0.2f;
constexpr float kPopupSeconds = 0.35f;

PJigsawController& Board() {
  return *PJigsawController::Instance();
}

}  // namespace

void ChunkObject::InitIfNeed() {
  // The top renderer doubles as the mark that this has run. ApplyData, AttachMaterial and
  // SetShadow call it themselves, but SetIsCompleted and SetShown rely on it having happened.
  if (m_MeshRenderer_Top) return;
  m_MeshRenderer_Top = topObj->GetComponent<MeshRenderer>();
  m_MeshRenderer_Side = sideObj->GetComponent<MeshRenderer>();
  m_Collider_Top = topObj->GetComponent<MeshCollider>();
  // The collider shares the drawn mesh, so filling that one mesh updates both, and OnDestroy
  // destroys it once.
  m_Collider_Top->mesh = m_MeshRenderer_Top->mesh = Mesh::Create();
  m_MeshRenderer_Side->mesh = Mesh::Create();
}

// Whatever IsAtRest reads is set below, and each place that sets it tells the faces and the batch.
ChunkObject::~ChunkObject() {
  ChunkFaceRenderer::OnRestingMayChange();
}

void ChunkObject::OnDisable() {
  KillMoveToCompleteTween();
  KillPopupTween();
}

void ChunkObject::OnDestroy() {
  ChunkFaceRenderer::OnRestingMayChange();
  Destroy(GetMesh_Top());
  Destroy(GetMesh_Side());
}

void ChunkObject::ApplyData() {
  InitIfNeed();
  BuildTopMesh(Data(), *GetMesh_Top());
  BuildSideMesh(Data(), *GetMesh_Side());
  const auto& pose = Data().transformData_fromConfig;
  transform()->SetLocalPosition(pose.chunkLocalPosition);
  meshRootObj->transform()->SetLocalEulerAngles(pose.chunkLocalEulerAngles);
  for (SceneObject* face : {topObj, sideObj}) {
    face->transform()->SetLocalEulerAngles(pose.topAndSideLocalEulerAngles);
    face->transform()->SetLocalScale(pose.topAndSideLocalScale);
  }
  aoRenderer->Init(*this);
}

void ChunkObject::SetIsCompleted(bool completed) {
  m_IsCompleted = completed;
  m_Collider_Top->SetEnabled(!completed);
}

void ChunkObject::AttachMaterial(bool isPickUp) {
  InitIfNeed();
  using Set = PJigsawMaterialSet;
  // Only this sets the flag that IsAtRest reads, so a piece put down stays out of the batch until
  // AttachMaterial(false) is called, even after its glide has ended.
  m_isPickUp = isPickUp;
  ChunkFaceRenderer::OnRestingMayChange();
  m_MeshRenderer_Top->sharedMaterial = isPickUp ? Set::chunkTopMat_PickUp : Set::chunkTopMat;
  m_MeshRenderer_Side->sharedMaterial = isPickUp ? Set::chunkSideMat_PickUp : Set::chunkSideMat;
}

void ChunkObject::SetShadow(bool castShadow, bool receiveShadow) {
  InitIfNeed();
  castShadow ? liftShadow->Show(GetMesh_Top()) : liftShadow->Hide();
  m_MeshRenderer_Top->sortingOrder = receiveShadow ? BoardOrder::kRestingTops : BoardOrder::kLiftedTops;
  m_MeshRenderer_Side->sortingOrder = receiveShadow ? BoardOrder::kRestingSides : BoardOrder::kLiftedSides;
}

void ChunkObject::SetAOEnable(bool isEnable) {
  aoRenderer->SetEnable(isEnable);
}

void ChunkObject::BuildOutline() {
  outlineObj->BuildOutline(Data(), GetMesh_Top());
}

void ChunkObject::ShowOutline() {
  outlineObj->PlayShowAnim();
}

void ChunkObject::SetShown(bool shown) {
  m_IsShow = shown;
  ChunkFaceRenderer::OnRestingMayChange();
  // Only the two faces are switched; the collider and the lift shadow keep their state.
  m_MeshRenderer_Top->SetEnabled(shown);
  m_MeshRenderer_Side->SetEnabled(shown);
}

void ChunkObject::SetWorldPosXY(Vec3 worldPos) {
  // Keeping z lets a held piece follow the finger without losing its lift.
  transform()->SetPosition({worldPos.x, worldPos.y, transform()->position().z});
}

void ChunkObject::PickUp() {
  // A glide still running would go on writing the position and pull the piece back out of the
  // hand.
  KillMoveToCompleteTween();
  // Measured from the slot, not from the present height, so picking up twice does not lift twice.
  // With the slot at z = 0 and a thickness of 0.1, the piece is held at -0.35.
  const float z = m_CompletedPosition_local.z - Board().paramInfo->chunkSideThickness - kLiftHeight;
  transform()->SetLocalPosition(Vec3(Vec2(transform()->localPosition()), z));
  SetShadow(true, false);
  SetAOEnable(false);
  AttachMaterial(true);
}

void ChunkObject::MoveToCompletePos(Action onFinish) {
  KillMoveToCompleteTween();
  liftShadow->Land(kMoveSeconds);
  const auto place = [this](Vec3 position) { transform()->SetLocalPosition(position); };
  m_MoveToTargetPosTween =
      TweenValue(this, transform()->localPosition(), m_CompletedPosition_local, kMoveSeconds, place)
          .SetRealTime()
          .OnComplete([this, onFinish = std::move(onFinish)] {
            // The handle is cleared before the callback, so that onFinish finds the piece no
            // longer gliding and can start a new move whose handle is not wiped afterwards.
            m_MoveToTargetPosTween = {};
            ChunkFaceRenderer::OnRestingMayChange();
            if (onFinish) onFinish();
          });
  // The kill above reported a piece without a glide; now that the handle is set, the piece has
  // stopped resting.
  ChunkFaceRenderer::OnRestingMayChange();
}

void ChunkObject::KillMoveToCompleteTween() {
  // The handle is emptied first, so it already reads as idle while the tween is being killed.
  std::exchange(m_MoveToTargetPosTween, {}).Kill();
  ChunkFaceRenderer::OnRestingMayChange();
}

void ChunkObject::KillPopupTween() {
  std::exchange(m_PopupTween, {}).Kill();
  ChunkFaceRenderer::OnRestingMayChange();
}

void ChunkObject::TweenPopup(Action onFinish) {
  KillPopupTween();
  // Takes effect at once, so the piece is not seen at full size before the tween's first step.
  transform()->SetLocalScale(0);
  const auto grow = [this](float size) { transform()->SetLocalScale({size, size, 1}); };
  m_PopupTween = TweenValue(this, 0.0f, 1, kPopupSeconds, grow)
                     .SetEase(Ease::OutBack)
                     .SetRealTime()
                     .OnComplete([this, onFinish = std::move(onFinish)] {
                       m_PopupTween = {};
                       ChunkFaceRenderer::OnRestingMayChange();
                       if (onFinish) onFinish();
                     });
  ChunkFaceRenderer::OnRestingMayChange();
}

void ChunkObject::SetPosOnScreenPos(Vec2 screenPos) {
  // The wand can place a piece that is still in the player's hand.
  if (!m_IsCompleted) SetWorldPosXY(Board().ScreenPosToWorldPos(screenPos));
}

Vec2 ChunkObject::GetCurrentPosOnScreen() const {
  return Board().WorldPosToScreenPos(transform()->position());
}

bool ChunkObject::CheckCurrentPosCanComplete() const {
  // Height is left out, since a held piece floats above its slot. An offset of (0.3, 0.3) is 0.42
  // away and snaps; (0.4, 0.4) is 0.57 away and does not.
  return glm::distance(Vec2(transform()->localPosition()), Vec2(m_CompletedPosition_local)) < kSnapDistance;
}

void ChunkObject::CompleteChunk() {
  Board().CompleteChunk(this, true);
}

void ChunkObject::DiscardChunk() {
  Board().DiscardChunk(this);
}

void ChunkObject::SetOverlayRender(bool overlay) {
  if (overlay == m_IsRenderOverlay) return;
  m_IsRenderOverlay = overlay;
  ChunkFaceRenderer::OnRestingMayChange();
  const int layer = Layers::Named(overlay ? PJigsawDefine::kOverlayLayer : PJigsawDefine::kLayer);
  // The shadow changes layer along with the faces, so a camera that sees one sees the other.
  for (SceneObject* part : {topObj.get(), sideObj.get(), liftShadow->sceneObject()}) part->SetLayer(layer);
  // Comes last, so the board looks at a piece whose flag and layers already agree.
  Board().CheckOverlayRender();
}

}  // namespace hueloom
