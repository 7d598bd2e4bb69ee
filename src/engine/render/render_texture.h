#pragma once

#include <utility>

#include "engine/render/texture.h"

namespace hueloom {

// An RGBA texture that cameras and blits draw into. Starts transparent black; lives until Destroy.
class RenderTexture : public Texture {
 public:
  // Any `depthBits` above 0 gives a depth and a stencil buffer.
  static Ref<RenderTexture> Create(int width, int height, int depthBits = 0);
  // Without depth, and laid out in memory as the screen is where the driver asks for that
  // (DriverNeeds::screenLayoutForCopies). Only for blits to and from the screen: sampled, its channels may
  // come out in another order.
  static Ref<RenderTexture> CreateLikeScreen(int width, int height);

  // Borrows a bilinear, clamped texture with undefined contents. Give it back with ReleaseTemporary;
  // one that lies unused for a few seconds is freed.
  static RenderTexture* GetTemporary(int width, int height, int depthBits = 0);
  static void ReleaseTemporary(RenderTexture* texture);
  // For the render layer, once a frame.
  static void TrimTemporaries();

  // Where Graphics::Clear, Graphics::DrawQuad and Texture2D::ReadPixels work; null is the screen.
  static RenderTexture* Active();
  static void SetActive(RenderTexture* texture);

  RenderTexture(int width, int height, int depthBits);
  ~RenderTexture() override;

  bool hasDepth() const { return m_hasDepth; }

  // For the render layer: directs drawing here, and counts as a change of contents.
  void BindForDrawing();
  void BindForReading();
  // For the render layer: identifies the camera view that the texture holds; 0 after any other drawing.
  uint64_t viewFingerprint = 0;

 private:
  void Upload() override;
  void ReleaseContents() override;

  bool m_hasDepth;
  bool m_likeScreen = false;
  unsigned m_framebuffer = 0;
  unsigned m_depthBuffer = 0;
};

// Holds a pooled render texture for the length of a scope.
class TemporaryTexture {
 public:
  TemporaryTexture(int width, int height, int depthBits = 0)
      : m_texture(RenderTexture::GetTemporary(width, height, depthBits)) {}
  TemporaryTexture(TemporaryTexture&& other) noexcept : m_texture(std::exchange(other.m_texture, nullptr)) {}
  TemporaryTexture& operator=(TemporaryTexture&& other) noexcept {
    std::swap(m_texture, other.m_texture);
    return *this;
  }
  ~TemporaryTexture() { RenderTexture::ReleaseTemporary(m_texture); }

  RenderTexture* get() const { return m_texture; }
  RenderTexture* operator->() const { return m_texture; }

 private:
  RenderTexture* m_texture;
};

// Makes a render texture the active one for the length of a scope.
class ActiveTargetScope {
 public:
  explicit ActiveTargetScope(RenderTexture* target) : m_previous(RenderTexture::Active()) {
    RenderTexture::SetActive(target);
  }
  ActiveTargetScope(const ActiveTargetScope&) = delete;
  ActiveTargetScope& operator=(const ActiveTargetScope&) = delete;
  ~ActiveTargetScope() { RenderTexture::SetActive(m_previous.get()); }

 private:
  Ref<RenderTexture> m_previous;
};

}  // namespace hueloom
