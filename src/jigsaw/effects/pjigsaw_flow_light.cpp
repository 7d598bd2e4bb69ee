/*
 * Sweeps a shader value linearly from one side to the other to move a band of light, switching its
 * object on for the sweep and off at its end or on a reset.
 */
#include "jigsaw/effects/pjigsaw_flow_light.h"

namespace hueloom {

void PJigsawFlowLight::PlayTween() {
  constexpr float kSeconds = 0.6f;
  constexpr float kReach = 1.12f;
  const auto moveBand = [this](float position) { material()->SetFloat("_BottomStart", position); };
  sceneObject()->SetActive(true);
  m_Tween.Kill();
  // Places the band before the tween's first step, so no earlier position is left in the material.
  moveBand(-1);
  m_Tween = TweenValue(this, -kReach, kReach, kSeconds, moveBand).SetEase(Ease::Linear).OnComplete([this] {
    sceneObject()->SetActive(false);
  });
}

void PJigsawFlowLight::SetMask(Texture* mask) {
  material()->SetTexture("_MaskTex", mask);
  material()->SetFloat("_UseMask", mask ? 1 : 0);
}

void PJigsawFlowLight::DoReset() {
  sceneObject()->SetActive(false);
  SetMask(nullptr);
}

}  // namespace hueloom
