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
  std::optional<double> at;  // In real time since start-up.
};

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
  // Each is taken, whatever the answer.
  const bool next = std::exchange(asked.next, false);
  const bool woken = g_woken.exchange(false);
  std::optional<double> due = std::exchange(asked.at, std::nullopt);
  if (next || woken) return 0.0;
  if (due) *due -= Time::unscaledTime();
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
