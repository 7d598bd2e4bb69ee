#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace hueloom {

class ChunkObject;

// Draws all of the board's resting pieces in two calls. It sits on the object that holds them.
class ChunkBatch : public Component, private DrawSource {
 public:
  ChunkBatch();
  ~ChunkBatch() override;

 private:
  void OnWake() override;
  void OnEnable() override { SetVisible(true); }
  void OnDisable() override { SetVisible(false); }
  void OnDestroy() override;
  void Submit(const Camera& camera, DrawList& draws) override;

  bool IsCurrent() const;
  void Rebuild();
  // Every camera's walk follows a preparation of the walks with nothing but the sources' Submit calls
  // between, so one check of the pieces serves all of them.
  static void ForgetChecks();

  bool m_checked = false;
  // What the resting changes counted at the last check: while they stay there, the batch is current.
  uint64_t m_checkedAt = ~uint64_t{0};
  std::vector<Ref<ChunkObject>> m_members;
  Ref<Mesh> m_tops;
  Ref<Mesh> m_sides;
};

// A piece's top or side, which stands down while the batch draws the piece. While its piece rests it
// also stands aside from the cameras' walk, which then passes over hundreds fewer sources.
class ChunkFaceRenderer : public MeshRenderer {
 public:
  Ref<ChunkObject> chunk;

  ChunkFaceRenderer();
  ~ChunkFaceRenderer() override;

  void Submit(const Camera& camera, DrawList& draws) override;
  // A piece calls this whenever it may start or stop resting, and the board whenever its list of pieces
  // changes, so that the next walk looks at the faces and the batch at the pieces again.
  static void OnRestingMayChange();

 private:
  static void StandRestingAside();
};

}  // namespace hueloom
