/*
 * Stretches textures on the GPU and reads the result back into a Texture2D. GPUCopy is the common
 * path: it blits the source into a temporary of the destination's size and reads that back.
 * LoadFromRT skips the blit when the sizes already match. The functions that return a texture
 * create it first and then fill it through one of these two. Reading goes through the active
 * render target, which a scope sets for just as long as it is needed.
 */
#include "framework/util/texture_helper.h"

#include "engine/render/graphics.h"

namespace hueloom {
namespace {

void ReadBack(RenderTexture* source, Texture2D* dest) {
  const ActiveTargetScope scope(source);
  dest->ReadPixels(Rect::FromMinMax({0, 0}, dest->size()));
}

// The result owns its target, so a caller that takes only get() must use it within the same full
// expression, as GPUCopy does.
TemporaryTexture Resized(Texture* source, int width, int height) {
  TemporaryTexture target(width, height);
  Graphics::Blit(source, target.get());
  return target;
}

Material* PatternMaterial() {
  static Ref<Material> material;
  if (!material) material = Material::Create("Brushplay/Transparent");
  return material;
}

}  // namespace

// The readable flag is handed on only through Apply, so it has no effect when `apply` is false.
// The caller then has to call Apply itself, as LoadFromRT does.
void TextureHelper::GPUCopy(Texture* src, Texture2D* dest, bool makeDestNoLongerReadable, bool apply) {
  if (!src || !dest) return;
  ReadBack(Resized(src, dest->width(), dest->height()).get(), dest);
  if (apply) dest->Apply(makeDestNoLongerReadable);
}

Texture2D* TextureHelper::CreateFrom(Texture* src, int newTexWidth, int newTexHeight,
                                     bool makeDestNoLongerReadable, bool apply) {
  if (!src) return nullptr;
  Texture2D* const copy = Texture2D::Create(newTexWidth, newTexHeight);
  copy->SetFilterMode(src->filterMode());
  copy->SetWrapMode(src->wrapMode());
  GPUCopy(src, copy, makeDestNoLongerReadable, apply);
  return copy;
}

void TextureHelper::RenderToTexture2D(Material* mat, Texture2D* dest, bool apply) {
  if (!mat || !dest) return;
  const TemporaryTexture target(dest->width(), dest->height());
  const ActiveTargetScope scope(target.get());
  // The quad need not cover every pixel with full opacity, so the target starts out clear.
  Graphics::Clear(Color::Clear());
  Graphics::DrawQuad(mat, 0);
  // The sizes are equal here, so this reads the target directly, without a second blit.
  LoadFromRT(dest, target.get(), apply);
}

Texture2D* TextureHelper::RenderToTexture2D(Material* mat, int width, int height) {
  Texture2D* const result = mat ? Texture2D::Create(width, height) : nullptr;
  // Without a material `result` is null, and the other overload returns at once.
  RenderToTexture2D(mat, result);
  return result;
}

Texture2D* TextureHelper::RenderTextureToTexture2D(Texture* srcTex, int destWidth, int destHeight) {
  Texture2D* const result = srcTex ? Texture2D::Create(destWidth, destHeight) : nullptr;
  GPUCopy(srcTex, result, false);
  return result;
}

Texture2D* TextureHelper::RenderTextureToTexture2D_UseSizeMip(Texture* srcTex, int destWidth,
                                                              int destHeight) {
  if (!srcTex) return nullptr;
  Texture2D* const result = Texture2D::Create(destWidth, destHeight);
  const auto aspect = [](const Texture* texture) { return texture->size().x / texture->size().y; };
  const auto halved = [](Texture* texture) {
    return Resized(texture, texture->width() / 2, std::max(1, texture->height() / 2));
  };

  // Halving keeps the source's shape, so it is used only when the two aspect ratios differ by less
  // than 0.1. From 2048 to 256 wide, the steps are 1024 and 512, and the last copy goes from 512
  // to 256. The width stays above `destWidth` throughout, so only the height needs its floor of 1.
  if (std::abs(aspect(srcTex) - aspect(result)) < 0.1f && destWidth < srcTex->width() / 2) {
    TemporaryTexture step = halved(srcTex);
    while (step->width() / 2 > destWidth) step = halved(step.get());
    GPUCopy(step.get(), result, false);
  } else {
    GPUCopy(srcTex, result, false);
  }
  return result;
}

Texture2D* TextureHelper::CreateFromRT(RenderTexture* src, int expectedWidth, int expectedHeight,
                                       TextureFormat createTextureFormat) {
  if (!src) return nullptr;
  Texture2D* const texture = Texture2D::Create(expectedWidth, expectedHeight, createTextureFormat);
  LoadFromRT(texture, src, true);
  return texture;
}

void TextureHelper::LoadFromRT(Texture2D* tex, RenderTexture* src, bool doApply) {
  if (!tex || !src) return;
  if (src->size() == tex->size()) {
    ReadBack(src, tex);
  } else {
    // Apply is put off here, so that it runs at most once, below, and only if asked for.
    GPUCopy(src, tex, false, false);
  }
  if (doApply) tex->Apply();
}

void TextureHelper::RenderPattern(RenderTexture* target, Texture* srcTex, Texture* patternTex,
                                  const Rect& patternRect) {
  if (!target || !srcTex || !patternTex) return;
  // Copied rather than blended, so that nothing of the target's earlier contents shows through.
  Graphics::Blit(srcTex, target);
  const ActiveTargetScope scope(target);
  // DrawQuad gets the area as shares of the target: pixels 50 to 100 across a target 200 wide
  // become 0.25 to 0.5.
  const Rect area = Rect::FromMinMax(patternRect.min() / target->size(), patternRect.max() / target->size());
  Graphics::DrawQuad(PatternMaterial(), 0, area, patternTex);
}

void TextureHelper::SafeBlit(Texture* src, RenderTexture* dest) {
  if (src && dest) Graphics::Blit(src, dest);
}

}  // namespace hueloom
