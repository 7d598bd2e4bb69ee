#pragma once

#include "engine/scene/component.h"

namespace hueloom {

// Plays the particle systems of its object and below, and deactivates the object once they have died out.
class ParticleEffect : public Component {
 public:
  void Play();

 private:
  void OnDisable() override { m_isPlaying = false; }
  void Update() override;
  bool wantsNextFrame() const override { return true; }

  bool m_isPlaying = false;
};

}  // namespace hueloom
