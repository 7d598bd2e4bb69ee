/*
 * Reads and writes the sorting order of the particle system on the same object, looked up on each
 * call; without one, a write does nothing.
 */
#include "framework/window/ui_effect_render_order.h"

#include "engine/render/particle_system.h"

namespace hueloom {

int UIEffectRenderOrder::sortingOrder() const {
  const auto* const particles = GetComponent<ParticleSystem>();
  return particles ? particles->sortingOrder : 0;
}

void UIEffectRenderOrder::SetSortingOrder(int order) {
  if (auto* particles = GetComponent<ParticleSystem>()) particles->sortingOrder = order;
}

}  // namespace hueloom
