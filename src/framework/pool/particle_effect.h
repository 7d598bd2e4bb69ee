#pragma once

#include "engine/scene/component.h"

namespace hueloom {

// Plays the particle systems of its object and below, and deactivates the object once they have died out.
class ParticleEffect : public Component {
 public:
  void Play();

 private:
  void OnDisable() override { m_isPlaying = false; }
  // While it plays, it looks in every frame whether its systems have died out.
  void Update() override;

  bool m_isPlaying = false;
};

}  // namespace hueloom
