#pragma once

#include <optional>

namespace hueloom {

// Decides when the loop runs its next frame. While anything animates or waits on work in flight, frames come
// at the target rate; otherwise the loop sleeps until input, a wake, or the earliest deadline. Every clock is
// still read from the system, so nothing that moves changes speed: only the frames that would have looked
// like the last one are left out.
//
// Work finished on another thread wakes the loop with `LoopWake::Wake`. A component whose Update or
// LateUpdate has something to do without any of those says so by overriding `Component::wantsNextFrame`; the
// engine's own systems (routines, tweens, animators, jobs, requests, scene loads) are counted without asking.
struct FramePacing {
  // Main thread. The next frame comes at the target rate.
  static void RequestFrame();
  // Main thread. A frame comes no later than this `Time::realtimeSinceStartup()`.
  static void RequestFrameAt(double realtime);
  // Main thread. A frame comes once this much game time has passed since this frame began (none while game
  // time stands still).
  static void RequestFrameIn(double gameSeconds);

  // The loop's side. Seconds of real time from the start of this frame until the next one is due: 0 for the
  // next frame at the target rate, nothing when only input or a wake can bring one. Resets the requests.
  static std::optional<double> TakeDue();
};

// Define one at namespace scope for a system that needs frames at the target rate while `isActive` answers
// true, such as one that polls work in flight.
struct FrameDemand {
  explicit FrameDemand(bool (*isActive)());
};

}  // namespace hueloom
