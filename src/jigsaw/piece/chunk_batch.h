#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace hueloom {

class ChunkObject;

// Draws all of the board's resting pieces in two calls. It sits on the object that holds them.
class ChunkBatch : public Component, private DrawSource {
 private:
  void OnWake() override;
  void OnEnable() override { SetVisible(true); }
  void OnDisable() override { SetVisible(false); }
  void OnDestroy() override;
  void Submit(const Camera& camera, DrawList& draws) override;

  bool IsCurrent() const;
  void Rebuild();

  std::vector<Ref<ChunkObject>> m_members;
  Ref<Mesh> m_tops;
  Ref<Mesh> m_sides;
};

// A piece's top or side, which stands down while the batch draws the piece.
class ChunkFaceRenderer : public MeshRenderer {
 public:
  Ref<ChunkObject> chunk;

  void Submit(const Camera& camera, DrawList& draws) override;
};

}  // namespace hueloom
