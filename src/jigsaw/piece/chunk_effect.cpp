#include "jigsaw/piece/chunk_effect.h"

#include "jigsaw/board/pjigsaw_controller.h"

namespace hueloom {

void ChunkEffect::Set(Vec2 localPos) {
  constexpr float kClearance = 0.03f;
  const float thickness = PJigsawController::Instance()->paramInfo->chunkSideThickness;
  completeEffObj->transform()->SetLocalPosition(Vec3(localPos, -kClearance - thickness));
}

}  // namespace hueloom
