#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/pixel_rect.h"

namespace hueloom {

// What one camera sees at one moment, sorted and ready to draw. Internal to the render layer; it must
// not be kept across anything that can free a mesh, material or texture.
struct MeshPart;

class CameraView {
 public:
  // A draw's triangles one by one: what each holds, and the pixels that it can reach, measured on demand.
  struct Triangles {
    std::shared_ptr<const std::vector<std::pair<uint64_t, Bounds>>> boxes;  // In the object's space.
    Mat4 objectToClip;
    Vec2 size;
    std::optional<PixelRect> scissor;

    size_t count() const { return boxes->size(); }
    uint64_t digest(size_t triangle) const { return (*boxes)[triangle].first; }
    PixelRect Reach(size_t triangle) const;
  };

  // The camera's onPreCull and onPreRender have to be raised first; see Announce.
  explicit CameraView(const Camera& camera);

  static void Announce(Camera& camera);

  int drawCount() const { return static_cast<int>(m_draws.size()); }
  // Equal for two views that draw the same image; empty when a filter has a say in it.
  std::optional<uint64_t> Fingerprint() const;
  // What the view's draws share: its target, matrices and clear. Two views with the same key and the same
  // draw fingerprint at a pixel colour that pixel the same.
  uint64_t ViewKey() const { return ViewDigest(0); }
  bool isFiltered() const { return m_filter != nullptr; }
  const std::vector<uint64_t>& drawDigests() const { return m_drawDigests; }
  // The pixels of the target that each draw can reach, padded for what the vertex stage adds.
  const std::vector<PixelRect>& drawBounds() const { return m_drawBounds; }
  // What each draw is but for its triangles' contents.
  const std::vector<uint64_t>& drawStates() const { return m_drawStates; }
  // Null for a draw whose triangles are not told apart.
  const std::vector<std::shared_ptr<const Triangles>>& drawTriangles() const { return m_drawTriangles; }

  bool clearsToColor() const { return m_clearFlags == Camera::ClearFlags::SolidColor; }
  bool UsesDepthOrStencil(size_t draw) const { return UsesDepthOrStencil(std::span(&m_draws[draw], 1)); }
  // The triangles' indices that a draw sends.
  size_t IndexCount(size_t draw) const;
  // The pixels on which a draw puts a copy of rows whatever lay beneath (Device::RowsCopiedOver); empty for a
  // draw that is drawn.
  PixelRect RowsCopiedOver(size_t draw) const;

  // With a clip, only the draws that reach into it are drawn; the device's screen clip must hold it.
  void Draw(const std::optional<PixelRect>& clip = std::nullopt) const;
  // For a screen camera without a filter, in two parts. The bottom: the view's colour clear and its first
  // `count` draws, which must use neither depth nor stencil, on the whole screen.
  void DrawBottom(size_t count) const;
  // The rest, over what the bottom left: the depth clear, and the draws from `first` on that reach into
  // `clip`.
  void DrawTop(size_t first, const std::optional<PixelRect>& clip) const;

 private:
  void DrawUnfiltered(RenderTexture* target, const std::optional<PixelRect>& clip) const;
  // The draws from `first` on that reach into `clip`.
  DrawList Reaching(size_t first, const std::optional<PixelRect>& clip) const;
  uint64_t ViewDigest(size_t drawCount) const;
  std::shared_ptr<const Triangles> TrianglesOf(const DrawCall& draw, const MeshPart& part) const;
  static bool UsesDepthOrStencil(std::span<const DrawCall> draws);

  RenderTexture* m_target;
  Vec2 m_size;
  Mat4 m_worldToClip;
  Camera::ClearFlags m_clearFlags;
  Color m_background;
  ImageFilter* m_filter = nullptr;
  DrawList m_draws;
  std::vector<uint64_t> m_drawDigests;
  std::vector<PixelRect> m_drawBounds;
  std::vector<uint64_t> m_drawStates;
  std::vector<std::shared_ptr<const Triangles>> m_drawTriangles;
};

}  // namespace hueloom
