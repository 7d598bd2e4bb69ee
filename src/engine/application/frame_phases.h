#pragma once

namespace hueloom {

// The places in a frame where the engine's own systems run, in order.
enum class FramePhase {
  Services,  // Finished web requests and asset loads, native replies, audio.
  Pointer,   // Input is current: pointer events go to the UI.
  // First-frame hooks, updates, routines and tweens run here.
  Animation,
  // Late updates run here.
  UiRebuild,
  Render,
  // End-of-frame routines and deferred destroys run here.
  Shutdown,  // Once, after the last frame: scene objects are gone, resources and the window are not yet.
};

// Define one at namespace scope to have a function run in a phase:
//   const FrameHook kPump(FramePhase::Services, &PumpRequests);
// Within a phase, lower orders run first.
struct FrameHook {
  FrameHook(FramePhase phase, void (*run)(), int order = 0);

  static void RunPhase(FramePhase phase);
};

// Define one at namespace scope for work that goes on outside the frame loop. On a stepped clock, a frame
// begins by polling `isBusy` (which may push the work along) for a bounded time, until it answers false.
struct BusyCheck {
  explicit BusyCheck(bool (*isBusy)());

  static void WaitForAll();
};

}  // namespace hueloom
