#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/camera.h"

namespace hueloom {

// What one camera sees at one moment, sorted and ready to draw. Internal to the render layer; it must
// not be kept across anything that can free a mesh, material or texture.
class CameraView {
 public:
  // The camera's onPreCull and onPreRender have to be raised first; see Announce.
  explicit CameraView(const Camera& camera);

  static void Announce(Camera& camera);

  int drawCount() const { return static_cast<int>(m_draws.size()); }
  // Equal for two views that draw the same image; empty when a filter has a say in it.
  std::optional<uint64_t> Fingerprint() const;
  void Draw() const;

 private:
  void DrawUnfiltered(RenderTexture* target) const;
  bool UsesDepthOrStencil() const;

  RenderTexture* m_target;
  Vec2 m_size;
  Mat4 m_worldToClip;
  Camera::ClearFlags m_clearFlags;
  Color m_background;
  ImageFilter* m_filter = nullptr;
  DrawList m_draws;
};

}  // namespace hueloom
