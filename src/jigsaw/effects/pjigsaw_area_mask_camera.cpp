#include "jigsaw/effects/pjigsaw_area_mask_camera.h"

#include "engine/input/screen.h"
#include "jigsaw/board/pjigsaw_controller.h"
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
  Destroy(std::exchange(m_RT, texture));
  if (texture) texture->SetName("JigsawChunkAreaMaskRT");
  camera()->targetTexture = texture;
  Shader::SetGlobalTexture("_JigsawChunkAreaMaskRT", texture);
  Shader::SetGlobalFloat("_JigsawChunkAreaMaskRT_EnableFlag", texture ? 1 : 0);
}

void ChunkAreaMaskRenderer::Init(const ChunkObject& piece) {
  const Transform& top = *piece.topObj->transform();
  const Vec3 toFoot = glm::conjugate(top.rotation()) * PJigsawController::Instance()->paramInfo->TopToFoot();
  chunkID = piece.Data().chunkId;
  meshRenderer->mesh = piece.GetMesh_Top();
  // The shader draws the shape at the slab's top as well, so the mask takes in the slot's drawn outline.
  meshRenderer->material()->SetVector("_FootToTop", Vec4(-toFoot, 0));
  transform()->SetLocalScale(top.localScale());
  transform()->SetPosition(top.position() + top.TransformVector(toFoot));
  transform()->SetRotation(top.rotation());
}

}  // namespace hueloom
