#pragma once

namespace hueloom {

// A frame is drawn only if something asked for it. Transforms, activation and destruction ask by themselves;
// so must every setter that changes what is on screen. Main thread only.
class Redraw {
 public:
  static void Request() { s_requested = true; }
  static bool isRequested() { return s_requested; }
  // Called by the renderer once it has drawn.
  static void Clear() { s_requested = false; }

 private:
  static inline bool s_requested = true;
};

}  // namespace hueloom
