#pragma once

#include "engine/core/frames.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace hueloom {

class ChunkAORenderer;
class ChunkObject;

// Blurs `source` into `destination` with the shader "Jigsaw_poly/Jigsaw_AOPass"; the two may be the same.
void BlurShadow(RenderTexture* source, RenderTexture* destination, float blurSize, int iterations);
// Has ready, while the board loads, what BlurShadow of a texture of `size` draws, with its final copy
// when the source is not the destination.
void PrepareBlurShadow(Vec2i size, bool copies);

// Keeps "_JigsawAOTex", the soft shadow of the placed pieces. It renders only after MarkDirty.
class PJigsawAOCamera : public Component {
 public:
  float blurSize = 2;
  int iteration = 3;

  // Renders again after this frame's updates, or in the next frame if they are over.
  void MarkDirty() {
    m_DirtyFlag = true;
    Frames::Next();
  }
  void DoReset();
  // Has ready, while the board loads, what the first render draws, of copies like `renderer`.
  void Prepare(const ChunkAORenderer& renderer) const;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  Ref<RenderTexture> m_RT;
  bool m_DirtyFlag = false;
};

// The copy of a piece, at the foot of its slab, that the shadow camera sees.
class ChunkAORenderer : public Component {
 public:
  Ref<MeshRenderer> meshRenderer;

  void Init(const ChunkObject& piece);
  // Switching a copy off leaves the shadow as it is until the next one is switched on.
  void SetEnable(bool isEnable);
};

}  // namespace hueloom
