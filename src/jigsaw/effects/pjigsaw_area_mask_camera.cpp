/*
 * Shows and hides the mask camera, owning the screen-sized texture it fills and the shader globals
 * that go with it, and lays a copy of a slot's mesh over the slot for it. The texture is made on
 * the first Enable and outlives a Disable that does not ask for its destruction.
 */
#include "jigsaw/effects/pjigsaw_area_mask_camera.h"

#include "engine/input/screen.h"
#include "jigsaw/piece/chunk_object.h"

namespace hueloom {

void PJigsawAreaMaskCamera::Enable() {
  if (!m_RT) SetTexture(RenderTexture::Create(Screen::width(), Screen::height()));
  sceneObject()->SetActive(true);
}

void PJigsawAreaMaskCamera::Disable(bool destroyRT) {
  sceneObject()->SetActive(false);
  if (destroyRT) SetTexture(nullptr);
}

void PJigsawAreaMaskCamera::SetTexture(RenderTexture* texture) {
  // Camera target, shader texture and flag change together here, so the flag is 1 exactly while a
  // texture is set.
  Destroy(std::exchange(m_RT, texture));
  if (texture) texture->SetName("JigsawChunkAreaMaskRT");
  camera()->targetTexture = texture;
  Shader::SetGlobalTexture("_JigsawChunkAreaMaskRT", texture);
  Shader::SetGlobalFloat("_JigsawChunkAreaMaskRT_EnableFlag", texture ? 1 : 0);
}

void ChunkAreaMaskRenderer::Init(const ChunkObject& piece) {
  const Transform& top = *piece.topObj->transform();
  chunkID = piece.Data().chunkId;
  meshRenderer->mesh = piece.GetMesh_Top();
  transform()->SetLocalScale(top.localScale());
  // Seen from the front it is the slab's top, not its foot, that covers the slot's drawn outline.
  transform()->SetPosition(top.position());
  transform()->SetRotation(top.rotation());
}

}  // namespace hueloom
