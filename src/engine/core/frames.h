#pragma once

#include <optional>

namespace hueloom {

// Whether the loop runs a next frame. It runs frames at the target rate while anything animates, and
// otherwise sleeps until input, a wake from another thread, or the earliest time that something said it
// changes. Every clock is still read from the system, so nothing that moves changes speed: only the frames
// that would have looked like the last one are left out.
//
// What animates says so itself, and nothing else asks: when it starts, and again in each frame that it goes
// on, it asks for the frame in which it next changes. The engine's animators do that for whatever uses them,
// so a hook that only follows them, or polls what input, a wake or a deadline brings, asks for nothing.
// A routine asks by what it awaits (`NextFrame`, `Seconds`); one that polls without animating awaits
// `IdleFrame`, a `Doorbell` or `WakingWhile`, and asks for nothing while it has nothing to look at.
struct Frames {
  // Main thread. This animates: the next frame comes at the target rate. Ask again in that frame to go on.
  static void Next();
  // Main thread. This changes then: a frame comes no later than this `Time::realtimeSinceStartup()`.
  static void At(double realtime);
  // Main thread. As `At`, once this much game time has passed since this frame began; never while game time
  // stands still.
  static void In(double gameSeconds);
  // Any thread. Work done elsewhere that a frame should take up: the next frame comes at once.
  static void Wake();

  // The loop's side. Seconds of real time from the start of this frame until the next one is due: 0 for the
  // next frame at the target rate, nothing when only input or a wake can bring one. Takes the requests, but
  // for a time that no frame has reached yet.
  static std::optional<double> TakeDue();
  // The window sets how a sleeping loop is woken; null for none.
  static void SetWaker(void (*wake)());
};

}  // namespace hueloom
