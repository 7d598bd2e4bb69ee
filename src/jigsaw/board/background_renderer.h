#pragma once

#include <limits>

#include "engine/render/mesh_renderer.h"

namespace hueloom {

// The drawing of the cuts. Its picture's storage leaves out the largest level (Texture2D::ForRows), which no
// draw reads until the board is zoomed in well past rest: the storage has it back before the first draw that
// could read it, and goes back to the smaller one once the board has been near rest for a while.
class BackgroundRenderer : public MeshRenderer {
 public:
  // Screen pixels a texel of the picture spans beyond which a draw may read the largest level: a level of
  // detail of 1.25, clear of the 1 where trilinear filtering starts to read it.
  static constexpr float kNeeded = 0.42f;
  // Beyond this, the largest level is decoded again ahead of need.
  static constexpr float kAhead = 0.36f;
  // Near rest for this long, it goes again.
  static constexpr double kRestSeconds = 3;

  void Submit(const Camera& camera, DrawList& draws) override;

 protected:
  void Update() override;

 private:
  int m_frame = -1;
  float m_pixelsPerTexel = 0;  // The most that a camera drew in the last frame drawn.
  double m_aheadAt = -std::numeric_limits<double>::infinity();
};

}  // namespace hueloom
