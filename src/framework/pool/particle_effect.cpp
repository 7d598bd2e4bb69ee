#include "framework/pool/particle_effect.h"

#include <algorithm>

#include "engine/render/particle_system.h"

namespace hueloom {

void ParticleEffect::Play() {
  sceneObject()->SetActive(true);
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Play();
  m_isPlaying = true;
}

void ParticleEffect::Update() {
  if (!m_isPlaying ||
      std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::IsAlive))
    return;
  sceneObject()->SetActive(false);
}

}  // namespace hueloom
