/*
 * Decides when an unused texture may go, by its type and an optional protected time, and destroys
 * it.
 */
#include "net/pictures/cache/texture_cache.h"

#include "engine/core/time.h"

namespace hueloom {

void TextureCache::SetProtectedTime(float time) {
  m_ProtectedTime = time;
  m_ProtectedStartTime = Time::time();
}

// The larger the texture, the sooner it goes.
float TextureCache::GetTimeCheckForRelease() const {
  switch (m_key.tType) {
    case PicTextureType::NoPaint_High:
    case PicTextureType::Paint_High:
      return 0.5f;
    case PicTextureType::NoPaint_Middle:
      return 1.0f;
    default:
      return 1.5f;
  }
}

void TextureCache::Tick(bool releaseInstantIfNeed) {
  if (releaseInstantIfNeed) {
    m_timer.MarkIfUnused();
  } else if (Time::time() - m_ProtectedStartTime >= m_ProtectedTime) {
    m_timer.MarkIfUnusedFor(GetTimeCheckForRelease());
  }
}

void TextureCache::Destroy(bool immediate) {
  if (immediate) {
    DestroyImmediate(m_Texture);
  } else {
    // Qualified because the member of the same name would otherwise hide the free function.
    hueloom::Destroy(m_Texture);
  }
  m_Texture = nullptr;
}

}  // namespace hueloom
