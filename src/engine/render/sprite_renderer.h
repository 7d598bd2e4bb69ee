#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"

namespace hueloom {

// Draws a sprite in the world, at the size that its pixels per unit give it.
class SpriteRenderer : public MeshRenderer {
 public:
  Sprite* sprite() const { return m_sprite.get(); }
  void SetSprite(Sprite* sprite);
  Color color() const { return m_color; }
  void SetColor(Color color);

 protected:
  void OnDestroy() override;
  DrawCall MakeDraw() const override;

 private:
  void RebuildMesh();

  Ref<Sprite> m_sprite;
  Color m_color{1, 1, 1, 1};
};

}  // namespace hueloom
