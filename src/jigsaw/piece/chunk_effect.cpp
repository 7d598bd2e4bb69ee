/*
 * Places a piece's landing sparkle and prepares the materials that its particle systems draw with.
 */
#include "jigsaw/piece/chunk_effect.h"

#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "jigsaw/board/pjigsaw_controller.h"

namespace hueloom {

void ChunkEffect::Set(Vec2 localPos) {
  constexpr float kClearance = 0.03f;
  const float thickness = PJigsawController::Instance()->paramInfo->chunkSideThickness;
  // Up from the board is negative z, so both heights are subtracted: a thickness of 0.1 gives z =
  // -0.13.
  completeEffObj->transform()->SetLocalPosition(Vec3(localPos, -kClearance - thickness));
}

void ChunkEffect::Prepare() const {
  for (const ParticleSystem* particles :
       completeEffObj->sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) {
    const Texture* sprite = particles->settings.sprite ? particles->settings.sprite->texture() : nullptr;
    Material* material = particles->sharedMaterial ? particles->sharedMaterial.get() : Material::Default();
    // Without a sprite there is no size to pass on, so 1 by 1 stands in.
    Graphics::Prepare(material, 0, nullptr, sprite ? Vec2i(sprite->width(), sprite->height()) : Vec2i(1, 1));
  }
}

}  // namespace hueloom
