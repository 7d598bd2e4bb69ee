#include "engine/application/frame_pacing.h"

#include <algorithm>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/loop_wake.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace hueloom {
namespace {

struct Pacing {
  bool requested = false;
  std::optional<double> deadline;  // In real time since start-up.
  std::vector<bool (*)()> demands;
};

}  // namespace

void FramePacing::RequestFrame() {
  Immortal<Pacing>().requested = true;
}

void FramePacing::RequestFrameAt(double realtime) {
  std::optional<double>& deadline = Immortal<Pacing>().deadline;
  deadline = std::min(deadline.value_or(realtime), realtime);
}

void FramePacing::RequestFrameIn(double gameSeconds) {
  if (Time::timeScale() > 0)
    RequestFrameAt(Time::unscaledTime() + std::max(gameSeconds, 0.0) / Time::timeScale());
}

std::optional<double> FramePacing::TakeDue() {
  Pacing& pacing = Immortal<Pacing>();
  // Both are taken, whatever the answer.
  const bool requested = std::exchange(pacing.requested, false);
  const bool woken = LoopWake::Take();
  std::optional<double> due = std::exchange(pacing.deadline, std::nullopt);
  if (requested || woken || Tweens::AnyPlaying() || World::AnyWantsNextFrame() ||
      std::ranges::any_of(pacing.demands, [](auto isActive) { return isActive(); })) {
    return 0.0;
  }
  if (due) *due -= Time::unscaledTime();
  if (const std::optional<double> routine = RoutineScheduler::SecondsUntilDue()) {
    due = std::min(due.value_or(*routine), *routine);
  }
  if (due) *due = std::max(*due, 0.0);
  return due;
}

FrameDemand::FrameDemand(bool (*isActive)()) {
  Immortal<Pacing>().demands.push_back(isActive);
}

}  // namespace hueloom
