#include "jigsaw/effects/pjigsaw_ao_camera.h"

#include "engine/render/graphics.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/camera/pjigsaw_camera.h"
#include "jigsaw/piece/chunk_object.h"

namespace hueloom {
namespace {

constexpr int kTextureSize = 512;
constexpr const char* kTextureProperty = "_JigsawAOTex";

Material* BlurMaterial() {
  static Ref<Material> blur;
  if (!blur) blur = Material::Create("Jigsaw_poly/Jigsaw_AOPass");
  return blur;
}

}  // namespace

void BlurShadow(RenderTexture* source, RenderTexture* destination, float blurSize, int iterations) {
  Material* blur = BlurMaterial();
  blur->SetFloat("_BlurSize", blurSize);
  // A shadow is blurred when a piece lands or is lifted, seconds apart, so the texture between the two
  // directions goes at once rather than waiting in the pool.
  Ref<RenderTexture> across = RenderTexture::Create(destination->width(), destination->height());
  // Both directions are one program, as the driver keeps each program's code for good. A direction of 1 or 0
  // scales as exactly as a constant in the shader would.
  for (int i = 0; i < iterations; ++i) {
    blur->SetVector("_Direction", Vec4(1, 0, 0, 0));
    Graphics::Blit(std::exchange(source, destination), across, blur, 0);
    blur->SetVector("_Direction", Vec4(0, 1, 0, 0));
    Graphics::Blit(across, destination, blur, 0);
  }
  Destroy(across);
  if (source != destination) Graphics::Blit(source, destination);
}

void PrepareBlurShadow(Vec2i size, bool copies) {
  const TemporaryTexture target(1, 1);
  Graphics::Prepare(BlurMaterial(), 0, target.get(), size);
  if (copies) Graphics::Prepare(nullptr, 0, target.get(), size);
}

void PJigsawAOCamera::OnWake() {
  m_RT = RenderTexture::Create(kTextureSize, kTextureSize);
  GetComponent<Camera>()->SetEnabled(false);
  GetComponent<Camera>()->targetTexture = m_RT;
  Shader::SetGlobalTexture(kTextureProperty, m_RT);
}

void PJigsawAOCamera::OnDestroy() {
  Shader::SetGlobalTexture(kTextureProperty, nullptr);
  Destroy(m_RT);
}

void PJigsawAOCamera::DoReset() {
  m_DirtyFlag = false;
  const ActiveTargetScope scope(m_RT);
  Graphics::Clear(Color::Clear());
}

void PJigsawAOCamera::Prepare(const ChunkAORenderer& renderer) const {
  const Vec2i size(kTextureSize, kTextureSize);
  {
    const TemporaryTexture target(1, 1);
    Graphics::Prepare(renderer.meshRenderer->sharedMaterial, 0, target.get(), size);
  }
  PrepareBlurShadow(size, false);
}

void PJigsawAOCamera::LateUpdate() {
  if (!std::exchange(m_DirtyFlag, false)) return;
  Camera* camera = GetComponent<Camera>();
  if (const PJigsawController* board = PJigsawController::Instance()) {
    transform()->SetPosition(Vec3(Vec2(board->aoObj->transform()->position()), transform()->position().z));
    camera->orthographicSize = board->aoObj->GetComponent<MeshRenderer>()->bounds().extents.y;
  }
  // Drawn into its own texture and blurred there: a filter would draw into a texture of the same size first,
  // and the blur reads that one as it would read this.
  camera->Render();
  BlurShadow(m_RT, m_RT, blurSize, iteration);
}

void ChunkAORenderer::Init(const ChunkObject& piece) {
  const Transform& top = *piece.topObj->transform();
  const ParamInfo& params = *PJigsawController::Instance()->paramInfo;
  const Vec3 toFoot(0, -params.chunkSideOffset, params.chunkSideThickness);
  meshRenderer->mesh = piece.GetMesh_Top();
  transform()->SetLocalRotation(top.localRotation());
  transform()->SetLocalScale(top.localScale());
  transform()->SetLocalPosition(top.localPosition() +
                                glm::conjugate(transform()->parent()->rotation()) * toFoot);
}

void ChunkAORenderer::SetEnable(bool isEnable) {
  sceneObject()->SetActive(isEnable);
  if (isEnable) PJigsawCamera::Instance()->aoCamera->MarkDirty();
}

}  // namespace hueloom
