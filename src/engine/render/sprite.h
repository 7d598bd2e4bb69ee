#pragma once

#include "engine/render/texture.h"

namespace hueloom {

// A rectangle of a texture. Lives until Destroy; does not own the texture.
class Sprite : public Resource {
 public:
  // `rect` is in texels from the bottom left; `border` (left, bottom, right, top, in texels) is what a
  // sliced image leaves unstretched.
  static Ref<Sprite> Create(Texture* texture, const Rect& rect, Vec2 pivot = Vec2(0.5f),
                            float pixelsPerUnit = 100, Vec4 border = Vec4(0));

  Sprite(Texture* texture, const Rect& rect, Vec2 pivot, float pixelsPerUnit, Vec4 border)
      : m_texture(texture), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit), m_border(border) {}

  Texture* texture() const { return m_texture.get(); }
  const Rect& rect() const { return m_rect; }
  // As a fraction of the rectangle.
  Vec2 pivot() const { return m_pivot; }
  float pixelsPerUnit() const { return m_pixelsPerUnit; }
  Vec4 border() const { return m_border; }
  // The rectangle in texture coordinates.
  Rect uvRect() const;

 private:
  Ref<Texture> m_texture;
  Rect m_rect;
  Vec2 m_pivot;
  float m_pixelsPerUnit;
  Vec4 m_border;
};

}  // namespace hueloom
