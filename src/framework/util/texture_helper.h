#pragma once

#include "engine/render/render_texture.h"

namespace hueloom {

class Material;

// Copies and resizes textures on the GPU. Main thread only. A missing argument makes a call do nothing and
// answer null. The caller destroys the textures made here; the active render texture is left as it was.
struct TextureHelper {
  // Stretches `src` over `dest`.
  static void GPUCopy(Texture* src, Texture2D* dest, bool makeDestNoLongerReadable, bool apply = true);
  // A resized copy with the source's filter and wrap modes.
  static Texture2D* CreateFrom(Texture* src, int newTexWidth, int newTexHeight, bool makeDestNoLongerReadable,
                               bool apply = true);
  // A resized copy in one step.
  static Texture2D* RenderTextureToTexture2D(Texture* srcTex, int destWidth, int destHeight);
  // A resized copy. A large reduction goes by halves, so that fine lines are averaged rather than skipped.
  static Texture2D* RenderTextureToTexture2D_UseSizeMip(Texture* srcTex, int destWidth, int destHeight);

  // What the material's first pass draws on a clear target.
  static void RenderToTexture2D(Material* mat, Texture2D* dest, bool apply = true);
  static Texture2D* RenderToTexture2D(Material* mat, int width, int height);
  static Texture2D* RenderToTexture2D_UseSizeMip(Material* mat, int /*srcWidth*/, int /*srcHeight*/,
                                                 int destWidth, int destHeight) {
    return RenderToTexture2D(mat, destWidth, destHeight);
  }

  static Texture2D* CreateFromRT(RenderTexture* src, int expectedWidth, int expectedHeight,
                                 TextureFormat createTextureFormat = TextureFormat::RGBA32);
  static void LoadFromRT(Texture2D* tex, RenderTexture* src, bool doApply);

  // Draws `srcTex` over all of `target`, then blends `patternTex` into `patternRect` (pixels from the
  // bottom left).
  static void RenderPattern(RenderTexture* target, Texture* srcTex, Texture* patternTex,
                            const Rect& patternRect);
  static void SafeBlit(Texture* src, RenderTexture* dest);
};

}  // namespace hueloom
