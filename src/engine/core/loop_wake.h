#pragma once

namespace hueloom {

// Ends the frame loop's sleep, from any thread: for work done elsewhere that a frame should take up.
struct LoopWake {
  static void Wake();
  // The loop's side: whether a wake came since the last call.
  static bool Take();
  // The window sets how a sleeping loop is woken; null for none.
  static void SetWaker(void (*wake)());
};

}  // namespace hueloom
