#pragma once

#include <memory>

#include "engine/render/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "jigsaw/data/chunk_object_data.h"
#include "jigsaw/piece/i_chunk_object.h"

namespace hueloom {

class ChunkAORenderer;
class ChunkEffect;
class ChunkLiftShadow;
class ChunkOutline;

// A piece of the board: a slab whose local position, at rest, is its slot. It owns its two meshes.
class ChunkObject : public Component, public IChunkObject {
 public:
  // Set by the template.
  Ref<SceneObject> meshRootObj;
  Ref<SceneObject> topObj;
  Ref<SceneObject> sideObj;
  Ref<ChunkAORenderer> aoRenderer;
  Ref<ChunkLiftShadow> liftShadow;
  Ref<ChunkOutline> outlineObj;
  Ref<ChunkEffect> chunkEffect;

  const ChunkObjectData& Data() const { return *m_ChunkObjectData; }
  Vec3 CompletePosition() const { return m_CompletedPosition_local; }
  bool IsShow() const { return m_IsShow; }
  bool IsRenderOverlay() const { return m_IsRenderOverlay; }
  bool IsCompleted() const { return m_IsCompleted; }
  // A placed piece can no longer be picked.
  void SetIsCompleted(bool completed);
  bool IsInTweening() const { return m_MoveToTargetPosTween.isActive() || m_PopupTween.isActive(); }
  // Shown and lying still in its slot, where the board's ChunkBatch draws it.
  bool IsAtRest() const { return m_IsShow && !m_isPickUp && !m_IsRenderOverlay && !IsInTweening(); }
  // Asks the cache for what IsAtRest reads, ahead of a walk over many pieces.
  void PrefetchRest() const { __builtin_prefetch(&m_IsShow); }
  Mesh* GetMesh_Top() const { return m_MeshRenderer_Top->mesh; }
  Mesh* GetMesh_Side() const { return m_MeshRenderer_Side->mesh; }

  void SetChunkObjectData(std::shared_ptr<const ChunkObjectData> data) {
    m_ChunkObjectData = std::move(data);
  }
  void ApplyData();
  void MarkCompletePos() { m_CompletedPosition_local = transform()->localPosition(); }

  void AttachMaterial(bool isPickUp);
  // A piece that takes no shadows is drawn above those that fall on the board.
  void SetShadow(bool castShadow, bool receiveShadow);
  void SetAOEnable(bool isEnable);
  void BuildOutline();
  void ShowOutline();
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  void SetWorldPosXY(Vec3 worldPos);
  void SetPosToCompletePos() { transform()->SetLocalPosition(m_CompletedPosition_local); }
  void PickUp();
  // Both run in real time. One that is killed, as disabling the piece does, never calls `onFinish`.
  void MoveToCompletePos(Action onFinish);
  void TweenPopup(Action onFinish);
  void KillMoveToCompleteTween();
  void KillPopupTween();

  void SetPosOnScreenPos(Vec2 screenPos) override;
  Vec2 GetCurrentPosOnScreen() const override;
  bool CheckCurrentPosCanComplete() const override;
  void CompleteChunk() override;
  void DiscardChunk() override;
  void SetOverlayRender(bool overlay) override;

  ~ChunkObject() override;

 private:
  void OnWake() override { InitIfNeed(); }
  void OnDisable() override;
  void OnDestroy() override;

  void InitIfNeed();
  void SetShown(bool shown);

  Ref<MeshRenderer> m_MeshRenderer_Top;
  Ref<MeshRenderer> m_MeshRenderer_Side;
  Ref<MeshCollider> m_Collider_Top;
  std::shared_ptr<const ChunkObjectData> m_ChunkObjectData;
  Vec3 m_CompletedPosition_local{0};
  bool m_IsShow = true;
  bool m_IsRenderOverlay = false;
  bool m_IsCompleted = false;
  bool m_isPickUp = false;
  Tween m_MoveToTargetPosTween;
  Tween m_PopupTween;
};

}  // namespace hueloom
