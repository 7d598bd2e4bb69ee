/*
 * Keeps at most one mask per chunk id and switches the shared mask camera along with the list:
 * each addition enables it, and removing the last mask disables it.
 */
#include "jigsaw/board/guide_masks.h"

#include <algorithm>

#include "jigsaw/camera/pjigsaw_camera.h"
#include "jigsaw/effects/pjigsaw_area_mask_camera.h"
#include "jigsaw/piece/chunk_object.h"

namespace hueloom {
namespace {

PJigsawAreaMaskCamera& MaskCamera() {
  return *PJigsawCamera::Instance()->areaMaskCamera;
}

int IdOf(const Ref<ChunkAreaMaskRenderer>& mask) {
  return mask->chunkID;
}

}  // namespace

void GuideMasks::Add(const ChunkObject& chunk, const Template& maskTemplate, SceneObject* holder) {
  if (std::ranges::count(m_ChunkAreaMaskList, chunk.Data().chunkId, IdOf) == 0) {
    m_ChunkAreaMaskList.emplace_back(maskTemplate.Instantiate<ChunkAreaMaskRenderer>(holder))->Init(chunk);
  }
  MaskCamera().Enable();
}

void GuideMasks::Remove(int chunkID) {
  const auto mask = std::ranges::find(m_ChunkAreaMaskList, chunkID, IdOf);
  if (mask == m_ChunkAreaMaskList.end()) return;
  // The object is destroyed before the erase, which invalidates the iterator that leads to it.
  Destroy((*mask)->sceneObject());
  m_ChunkAreaMaskList.erase(mask);
  if (m_ChunkAreaMaskList.empty()) MaskCamera().Disable(false);
}

void GuideMasks::RemoveAll() {
  for (const ChunkAreaMaskRenderer* mask : m_ChunkAreaMaskList) Destroy(mask->sceneObject());
  m_ChunkAreaMaskList.clear();
  // Unlike Remove, this reaches the camera even when the list was empty, as when a first board is
  // built.
  MaskCamera().Disable(true);
}

}  // namespace hueloom
