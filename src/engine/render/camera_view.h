#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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
  // Draws what the backdrop does not hold; false if it cannot be used.
  bool DrawOverBackdrop(RenderTexture* target) const;
  uint64_t ViewDigest(size_t drawCount) const;
  static bool UsesDepthOrStencil(std::span<const DrawCall> draws);

  Camera::Backdrop* m_backdrop = nullptr;  // Only for a screen camera that clears to a colour.
  RenderTexture* m_target;
  Vec2 m_size;
  Mat4 m_worldToClip;
  Camera::ClearFlags m_clearFlags;
  Color m_background;
  ImageFilter* m_filter = nullptr;
  DrawList m_draws;
  std::vector<uint64_t> m_drawDigests;
};

}  // namespace hueloom
