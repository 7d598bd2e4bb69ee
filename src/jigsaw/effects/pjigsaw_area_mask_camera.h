#pragma once

#include "engine/render/mesh_renderer.h"
#include "jigsaw/camera/pjigsaw_camera.h"

namespace hueloom {

class ChunkObject;

// Keeps "_JigsawChunkAreaMaskRT", which is white where the screen shows a slot that a guide points at.
class PJigsawAreaMaskCamera : public BoardAlignedCamera {
 public:
  void Enable();
  void Disable(bool destroyRT);
  bool IsEnable() const { return sceneObject()->activeSelf(); }

 private:
  void OnDestroy() override { SetTexture(nullptr); }
  void SetTexture(RenderTexture* texture);

  Ref<RenderTexture> m_RT;
};

// The copy of one slot that the mask camera sees.
class ChunkAreaMaskRenderer : public Component {
 public:
  Ref<MeshRenderer> meshRenderer;
  int chunkID = -1;

  void Init(const ChunkObject& piece);
};

}  // namespace hueloom
