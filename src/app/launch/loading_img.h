#pragma once

#include "engine/ui/image.h"

namespace hueloom {

// A slow spinner of two images that turn clockwise, each at its own pace.
class loading_Img : public Component {
 public:
  Ref<Image> image_middle;
  Ref<Image> image_big;

 private:
  void OnEnable() override;
  void Update() override;

  float m_elapsed = 0;
};

}  // namespace hueloom
