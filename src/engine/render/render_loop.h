#pragma once

namespace hueloom {

struct Bitmap;

// Runs the enabled cameras. Main thread only.
struct RenderLoop {
  // Renders a frame. Answers false when the screen would look as it did last time, and was left alone.
  static bool DrawFrame();
  // The same for a screen that nobody watches: listeners run and target textures are drawn, the screen
  // is not.
  static void DrawFrameUnseen();
  // Makes the next DrawFrame draw, for when the window has lost its contents.
  static void Invalidate();

  // What the screen's cameras see now.
  static Bitmap Screenshot();

  // How many draws the cameras gathered in the last frame, whether or not it had to be drawn.
  static int drawCalls();
};

}  // namespace hueloom
