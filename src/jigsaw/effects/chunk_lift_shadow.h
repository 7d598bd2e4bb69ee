#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/tween/tween.h"

namespace hueloom {

// The shadow that a piece in the player's hand casts. Its shape is blurred once, when the piece is lifted.
// It sits on a child of the piece's top.
class ChunkLiftShadow : public MeshRenderer {
 public:
  void Show(Mesh* topMesh);
  // Draws in under the piece as that sinks into its slot.
  void Land(float seconds);
  void Hide();
  // Has ready, while the board loads, what Show and the first frame of a shadow draw.
  void Prepare() const;

 private:
  void OnDestroy() override;
  DrawCall MakeDraw() const override;

  Ref<RenderTexture> m_shape;
  Vec3 m_center{0};
  float m_size = 0;
  float m_lift = 0;  // From 0, on the board, to 1.
  Tween m_landing;
};

}  // namespace hueloom
