#pragma once

#include "engine/tween/transform_tweens.h"

namespace hueloom {

// Makes its object pop: it jumps to a larger scale and shrinks back to 1.
class ScaleEffectTool final : public Component {
 public:
  void PlayScale() {
    KillTweener();
    transform()->SetLocalScale(kPeakScale);
    tween_scale = TweenScale(transform(), 1.0f, kSeconds);
  }

  // Leaves the scale where the pop had got to.
  void KillTweener() { tween_scale.Kill(); }

 private:
  static constexpr float kPeakScale = 1.2f;
  static constexpr float kSeconds = 0.15f;

  void OnDisable() override { KillTweener(); }

  Tween tween_scale;
};

}  // namespace hueloom
