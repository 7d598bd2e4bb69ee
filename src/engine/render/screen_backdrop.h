#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/render/camera_view.h"
#include "engine/render/pixel_rect.h"

namespace hueloom {

// One image, of the screen's size, of the draws at the bottom of the screen's frame that stay as they
// were: across the screen's cameras, lowest first, from their clear up to the first draw that uses depth
// or stencil or belongs to a filtered camera. A frame in which only the top changes, such as a guide's
// hand or a drag, copies what lies inside its clip from it and draws only what lies above.
//
// The image is taken from the screen, in a frame drawn whole, so that it holds the very pixels that the
// screen would. Internal to the render layer; main thread only; a frame's views have to outlive it.
class ScreenBackdrop {
 public:
  // For a frame of `views` (the screen's, lowest first) that changes the pixels of `damage`. Every frame
  // drawn on the screen through Draw has to be planned here, and only those.
  ScreenBackdrop(std::span<const CameraView> views, const PixelRect& damage);

  // Whether the frame is to be drawn whole, so that the image can be taken.
  bool drawsWhole() const { return m_taking > 0; }

  // Draws the frame on the screen, inside `clip` if one is given, over a screen that starts black unless
  // `cleared` (then the lowest view clears it to its colour).
  void Draw(bool cleared, const std::optional<PixelRect>& clip) const;

 private:
  void DrawTop(size_t covered, const std::optional<PixelRect>& clip) const;

  std::span<const CameraView> m_views;
  size_t m_taking = 0;  // Entries of the frame that the image is to hold from now on, if any.
  size_t m_using = 0;   // Entries that the frame copies from the image, if any.
  size_t m_hidden = 0;  // Entries that a copy of rows hides wherever the frame changes, if more than those.
};

}  // namespace hueloom
