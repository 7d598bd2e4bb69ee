/*
 * Starts routines on the shared controller object. The delays all end in Delay, which wraps the
 * action in a small routine and hands it to DoCoroutine. An empty action or a missing controller
 * gives an empty handle.
 */
#include "framework/core/coroutine_controller.h"

#include <algorithm>

namespace hueloom {
namespace {

// Takes its arguments by value, since they must live in the coroutine's frame across the waits.
// With `times` 3 the action follows three waits.
Routine RunAfter(Wait wait, int times, Action action) {
  for (int i = 0; i < times; ++i) co_await wait;
  action();
}

RoutineHandle Delay(Wait wait, int times, Action action) {
  if (!action) return {};
  return CoroutineController::DoCoroutine(RunAfter(std::move(wait), times, std::move(action)));
}

}  // namespace

RoutineHandle CoroutineController::DoCoroutine(Routine routine) {
  // Instance() is null once the controller has been destroyed, so a late call at shutdown drops
  // its routine.
  if (!routine || !Instance()) return {};
  return StartRoutineOn(Instance(), std::move(routine));
}

std::shared_ptr<CoroutineInfo> CoroutineController::CreateCoroutine(Routine routine) {
  return routine ? std::make_shared<CoroutineInfo>(std::move(routine)) : nullptr;
}

RoutineHandle CoroutineController::DelayDoAction(float delay, Action action) {
  return DelayDoAction(delay, false, std::move(action));
}

RoutineHandle CoroutineController::DelayDoAction(float delay, bool realtime, Action action) {
  // A negative delay counts as 0, which still goes through one wait.
  const Wait wait{realtime ? Wait::Kind::RealSeconds : Wait::Kind::Seconds, std::max(0.0f, delay)};
  return Delay(wait, 1, std::move(action));
}

RoutineHandle CoroutineController::DelayDoActionNextFrame(Action action) {
  return DelayDoActionOnMultiFrame(1, std::move(action));
}

RoutineHandle CoroutineController::DelayDoActionOnMultiFrame(int frameCount, Action action) {
  return Delay(NextFrame{}, frameCount, std::move(action));
}

}  // namespace hueloom
