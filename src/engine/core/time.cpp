/*
 * Holds one shared set of clocks, which BeginFrame moves on once per frame and the frame getters
 * only read. While a fixed step above 0 is set, real time, uptime and the calendar derive from
 * unscaledTime; otherwise they read the system's clocks. The two shifts are added to raw readings,
 * so that a clock can be set or change its source and still run on.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/immortal.h"

namespace hueloom {
namespace {

// A hitch slows the game down instead of making it jump.
constexpr double kLongestGameStep = 1.0 / 3;

using SteadyClock = std::chrono::steady_clock;
const SteadyClock::time_point kProcessStart = SteadyClock::now();

double SteadySeconds() {
  return std::chrono::duration<double>(SteadyClock::now() - kProcessStart).count();
}

std::int64_t SystemMilliseconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

struct Clocks {
  double time = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  int frameCount = 0;

  // Atomic because the functions that any thread may call read these; the plain fields above
  // belong to the thread that runs BeginFrame.
  std::atomic<double> unscaledTime = 0;
  std::atomic<double> fixedStep = 0;
  std::atomic<double> steadyShift = 0;
  std::atomic<std::int64_t> calendarShift = 0;
  std::atomic<std::optional<int>> utcOffset;
};

Clocks& State() {
  return Immortal<Clocks>();
}

std::int64_t UnshiftedCalendar() {
  return Time::isStepped() ? std::llround(State().unscaledTime * 1000) : SystemMilliseconds();
}

}  // namespace

double Time::time() {
  return State().time;
}
float Time::deltaTime() {
  return State().deltaTime;
}
float Time::timeScale() {
  return State().timeScale;
}
void Time::SetTimeScale(float scale) {
  // A negative scale counts as 0, so game time never runs backwards.
  State().timeScale = std::max(scale, 0.0f);
}
double Time::unscaledTime() {
  return State().unscaledTime;
}
float Time::unscaledDeltaTime() {
  return State().unscaledDeltaTime;
}
int Time::frameCount() {
  return State().frameCount;
}
bool Time::isStepped() {
  return State().fixedStep > 0;
}

double Time::realtimeSinceStartup() {
  return isStepped() ? State().unscaledTime.load() : SteadySeconds() + State().steadyShift;
}

double Time::uptime() {
  if (isStepped()) return State().unscaledTime;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::int64_t Time::unixMilliseconds() {
  return UnshiftedCalendar() + State().calendarShift;
}
void Time::SetUnixMilliseconds(std::int64_t now) {
  // Only the difference is kept: with a raw reading of 1000 and `now` at 5000 the shift is 4000,
  // and later readings run on from 5000.
  State().calendarShift = now - UnshiftedCalendar();
}
void Time::SetUtcOffsetSeconds(std::optional<int> offset) {
  State().utcOffset = offset;
}

int Time::UtcOffsetSeconds(std::int64_t unixSeconds) {
  if (const std::optional<int> offset = State().utcOffset) return *offset;
  const std::time_t instant = unixSeconds;
  std::tm local{};
  return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Time::SetFixedStep(std::optional<double> seconds) {
  // No clock may jump at the change.
  const std::int64_t calendar = unixMilliseconds();
  // Leaving at 10 stepped seconds when the steady clock reads 4 stores 6, so real time goes on
  // from 10.
  if (isStepped()) State().steadyShift = State().unscaledTime - SteadySeconds();
  // No value is stored as 0, which isStepped takes as off.
  State().fixedStep = seconds.value_or(0);
  SetUnixMilliseconds(calendar);
}

void Time::BeginFrame(double restedSeconds) {
  Clocks& clocks = State();
  // Measured against unscaledTime itself, not the last reading, so rounding doesn't add up over
  // the frames.
  const double elapsed = isStepped() ? clocks.fixedStep.load() : realtimeSinceStartup() - clocks.unscaledTime;
  const double rested = std::clamp(restedSeconds, 0.0, elapsed);
  // Only the part that wasn't rest is capped: 2 s elapsed with 1.5 s rested gives 1/3 + 1.5, about
  // 1.83 s, before the time scale. A fixed step is not capped.
  const double gameStep =
      (isStepped() ? elapsed : std::min(elapsed - rested, kLongestGameStep) + rested) * clocks.timeScale;
  clocks.unscaledTime += elapsed;
  clocks.unscaledDeltaTime = static_cast<float>(elapsed);
  clocks.time += gameStep;
  clocks.deltaTime = static_cast<float>(gameStep);
  ++clocks.frameCount;
}

}  // namespace hueloom
