/*
 * Play activates the object, starts its systems and requests a frame; Update requests more while
 * any system is alive, then deactivates the object, whose OnDisable ends the playing state.
 */
#include "framework/pool/particle_effect.h"

#include <algorithm>

#include "engine/core/frames.h"
#include "engine/render/particle_system.h"

namespace hueloom {

void ParticleEffect::Play() {
  sceneObject()->SetActive(true);
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Play();
  m_isPlaying = true;
  Frames::Next();
}

void ParticleEffect::Update() {
  if (!m_isPlaying) return;
  if (std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::IsAlive)) {
    Frames::Next();
    return;
  }
  sceneObject()->SetActive(false);
}

}  // namespace hueloom
