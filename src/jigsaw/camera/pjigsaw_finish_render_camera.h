#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace hueloom {

struct JigsawFinishRenderCameraData;

// Photographs the finished board. Its view is as high as the picture, at whatever scale the board has.
class PJigsawFinishRenderCamera : public Component {
 public:
  // True from SetData to DoReset.
  bool CanRender() const { return m_CanRender; }
  void SetData(const JigsawFinishRenderCameraData& data);
  void DoReset() { m_CanRender = false; }

  // The caller destroys the texture.
  Ref<Texture2D> RenderPic(int width, int height);

 private:
  bool m_CanRender = false;
};

}  // namespace hueloom
