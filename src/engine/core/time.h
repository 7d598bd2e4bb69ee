#pragma once

#include <cstdint>
#include <optional>

namespace hueloom {

// The engine's clocks. Frame values are for the main thread and hold still during a frame.
struct Time {
  // Game time: stands still while the time scale is 0.
  static double time();
  static float deltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);

  static double unscaledTime();
  static float unscaledDeltaTime();
  static int frameCount();

  // Any thread. Seconds since the process started; it also moves within a frame, unless stepped.
  static double realtimeSinceStartup();
  // Any thread. Seconds from some fixed instant; unlike the above, it also counts the time the device slept.
  static double uptime();
  // Any thread. The device's calendar clock, and how far its time zone is ahead of UTC at that instant.
  static std::int64_t unixMilliseconds();
  static int UtcOffsetSeconds(std::int64_t unixSeconds);

  // With a step, every frame lasts exactly that long and all the clocks above follow the frames.
  static void SetFixedStep(std::optional<double> seconds);
  static bool isStepped();
  // Sets this process's view of the device's calendar clock, which then runs on from there.
  static void SetUnixMilliseconds(std::int64_t now);
  static void SetUtcOffsetSeconds(std::optional<int> offset);

  // Called by the frame loop, with how long it slept on purpose since the last frame: a hitch slows the game
  // down, a rest does not.
  static void BeginFrame(double restedSeconds = 0);
};

}  // namespace hueloom
