#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace hueloom {

// A band of light that crosses the picture once. It sits beside a MeshRenderer, on an object that is active
// only meanwhile.
class PJigsawFlowLight : public Component {
 public:
  // Starts over if it is already under way.
  void PlayTween();
  // Keeps the light to where `mask` is opaque.
  void SetMask(Texture* mask);
  void DoReset();

 private:
  void OnDisable() override { m_Tween.Kill(); }
  Material* material() const { return GetComponent<MeshRenderer>()->material(); }

  Tween m_Tween;
};

}  // namespace hueloom
