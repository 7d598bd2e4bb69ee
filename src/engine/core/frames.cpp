#include "engine/core/frames.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

struct Asked {
  bool next = false;
  std::optional<double> at;    // Asked since the last TakeDue, in real time since start-up.
  std::optional<double> kept;  // Asked before, and not yet reached by a frame.
};

// Times that differ by less are one: a frame that a clock stepped to a time reaches it.
constexpr double kSameTime = 1e-6;

std::atomic<bool> g_woken = false;
std::atomic<void (*)()> g_waker = nullptr;

}  // namespace

void Frames::Next() {
  Immortal<Asked>().next = true;
}

void Frames::At(double realtime) {
  std::optional<double>& at = Immortal<Asked>().at;
  at = std::min(at.value_or(realtime), realtime);
}

void Frames::In(double gameSeconds) {
  if (Time::timeScale() > 0) At(Time::unscaledTime() + std::max(gameSeconds, 0.0) / Time::timeScale());
}

void Frames::Wake() {
  g_woken = true;
  if (void (*wake)() = g_waker.load()) wake();
}

std::optional<double> Frames::TakeDue() {
  Asked& asked = Immortal<Asked>();
  // Each is taken, whatever the answer, but for a time that no frame has reached yet: a frame that comes
  // before it, for input or for something else, does not show what changes then.
  const bool next = std::exchange(asked.next, false);
  const bool woken = g_woken.exchange(false);
  const double now = Time::unscaledTime();
  std::optional<double> due = std::exchange(asked.at, std::nullopt);
  if (const std::optional<double> kept = std::exchange(asked.kept, std::nullopt); kept > now + kSameTime) {
    due = std::min(due.value_or(*kept), *kept);
  }
  if (due > now + kSameTime) asked.kept = due;
  if (next || woken) return 0.0;
  if (due) *due -= now;
  if (const std::optional<double> routine = RoutineScheduler::SecondsUntilDue()) {
    due = std::min(due.value_or(*routine), *routine);
  }
  if (due) *due = std::max(*due, 0.0);
  return due;
}

void Frames::SetWaker(void (*wake)()) {
  g_waker = wake;
}

}  // namespace hueloom
