#pragma once

#include "engine/core/math.h"
#include "framework/pool/particle_effect.h"

namespace hueloom {

// The sparkle of a piece that lands in its slot.
class ChunkEffect : public Component {
 public:
  Ref<ParticleEffect> completeEffObj;

  // Puts it just above the piece's top, at a point of the piece's local space.
  void Set(Vec2 localPos);
  void PlayCompleteEff() { completeEffObj->Play(); }
  // Has ready, while the board loads, what the sparkle's first frame draws.
  void Prepare() const;
};

}  // namespace hueloom
