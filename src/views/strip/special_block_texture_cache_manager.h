#pragma once

#include <deque>

#include "engine/render/render_texture.h"
#include "framework/core/singleton.h"

namespace hueloom {

// Lends the textures that the strip's visible cells draw their pieces into. They last until shutdown.
class SpecialBlockTextureCacheManager : public Singleton<SpecialBlockTextureCacheManager> {
 public:
  static RenderTexture* CreateRenderTexture() { return RenderTexture::Create(kSide, kSide); }

  RenderTexture* PopRenderTexture() {
    if (cacheList.empty()) return CreateRenderTexture();
    RenderTexture* const texture = cacheList.front();
    cacheList.pop_front();
    return texture;
  }

  void PushRenderTexture(RenderTexture* texture) {
    if (texture) cacheList.push_back(texture);
  }

 private:
  static constexpr int kSide = 300;

  std::deque<Ref<RenderTexture>> cacheList;
};

}  // namespace hueloom
