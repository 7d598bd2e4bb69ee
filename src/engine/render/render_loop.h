#pragma once

#include "engine/render/pixel_rect.h"

namespace hueloom {

struct Bitmap;

// Runs the enabled cameras. Main thread only.
struct RenderLoop {
  // Renders a frame. Answers false when the screen would look as it did last time, and was left alone.
  // On a retained screen, only the pixels that change are drawn; see damage.
  static bool DrawFrame();
  // Counts the frames drawn on the screen.
  static int framesDrawn();
  // The pixels that the last frame drawn changed on the screen; the whole screen unless it is retained.
  static const PixelRect& damage();
  // Whether the screen keeps what was drawn on it from one frame to the next, as a window presented by
  // copying its back buffer does. Until it is said to, and with HUELOOM_FULL_FRAMES=1, every frame's damage
  // is the whole screen, though a bottom that ScreenBackdrop holds an image of may be copied, not drawn.
  static void SetScreenRetained(bool retained);
  // The same for a screen that nobody watches: listeners run and target textures are drawn, the screen
  // is not.
  static void DrawFrameUnseen();
  // Makes the next DrawFrame draw whole, from nothing that earlier frames left: for when the window has
  // lost its contents, and to hold a frame against.
  static void Invalidate();

  // What the screen's cameras see now, drawn anew.
  static Bitmap Screenshot();
  // What the screen holds: the last frame drawn.
  static Bitmap ReadScreen();

  // How many draws the cameras gathered in the last frame, whether or not it had to be drawn.
  static int drawCalls();
};

}  // namespace hueloom
