#pragma once

#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace hueloom {

// Starts a looping state at the phase that the game's clock dictates, so that all its copies move in step.
class AnimatorSyncTool final : public Component {
 public:
  Ref<Animator> m_animator;
  std::string m_clip;  // The state's name.

 private:
  void OnEnable() override {
    const AnimationClip* clip = m_animator ? m_animator->FindState(m_clip) : nullptr;
    if (!clip) return;
    const double length = std::max(0.1f, clip->length());
    m_animator->Play(m_clip, static_cast<float>(std::fmod(Time::time(), length) / length));
  }
};

}  // namespace hueloom
