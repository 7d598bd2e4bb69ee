#pragma once

#include "engine/render/shader.h"
#include "engine/scene/transform.h"

namespace hueloom {

// Tells the board's shaders, once, which way its light shines.
class PJigsawCustomLightDirection : public Component {
 private:
  void OnFirstFrame() override {
    Shader::SetGlobalVector("_PJigsaw_LightDir", Vec4(transform()->forward(), 0));
  }
};

}  // namespace hueloom
