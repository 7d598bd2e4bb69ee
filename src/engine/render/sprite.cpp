/*
 * Turns a sprite's rectangle from texels into fractions of its texture: x 64 and width 32 of 256
 * texels become 0.25 and 0.125. Without a texture it answers the full square.
 */
#include "engine/render/sprite.h"

namespace hueloom {

Ref<Sprite> Sprite::Create(Texture* texture, const Rect& rect, Vec2 pivot, float pixelsPerUnit, Vec4 border) {
  return Resource::Create<Sprite>(texture, rect, pivot, pixelsPerUnit, border);
}

Rect Sprite::uvRect() const {
  if (!m_texture) return {0, 0, 1, 1};
  const Vec2 size = m_texture->size();
  return {m_rect.x / size.x, m_rect.y / size.y, m_rect.width / size.x, m_rect.height / size.y};
}

}  // namespace hueloom
