#include "engine/core/routine.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace hueloom {

struct Routine::Frame {
  explicit Frame(std::coroutine_handle<promise_type> handle) : coroutine(handle) {}
  Frame(const Frame&) = delete;
  ~Frame() { coroutine.destroy(); }

  std::coroutine_handle<promise_type> coroutine;
  bool stepping = false;
};

struct RunningRoutine {
  Liveness host;
  Routine routine;
  Wait::Kind waitingFor = Wait::Kind::NextFrame;
  double dueTime = 0;
  bool (*wanted)() = nullptr;
  // A Doorbell wait's bell, and the rings that it had heard when the wait began.
  std::shared_ptr<const uint64_t> rings;
  uint64_t heardRings = 0;
  // The clock wait's length, and whether it was not wanted as the loop last went to rest.
  double period = 0;
  bool wasUnwantedAtRest = false;
  int lastStepFrame = 0;
  bool stopped = false;

  bool isOver() const { return stopped || !host.isAlive(); }
};

namespace {

// Sums of frame steps fall a hair short of the round number that a wait names.
constexpr double kTimeSlack = 1e-6;

struct Schedule : std::vector<std::shared_ptr<RunningRoutine>> {};

// The host of the routine being stepped: no outer routine resumes once a nested one has destroyed it.
const RunningRoutine* g_current = nullptr;

Routine WaitFor(RoutineHandle handle) {
  while (handle.isRunning()) co_await NextFrame{};
}

void Advance(RunningRoutine& running) {
  const RunningRoutine* const outer = std::exchange(g_current, &running);
  bool continues = false;
  Guarded("routine", [&] { continues = running.routine.Step(); });
  g_current = outer;
  if (!continues) {
    running.stopped = true;
    return;
  }
  const Wait wait = running.routine.wait();
  running.waitingFor = wait.kind;
  running.wanted = wait.wanted;
  running.period = wait.seconds;
  running.rings = wait.rings;
  running.heardRings = wait.rings ? *wait.rings : 0;
  running.wasUnwantedAtRest = false;
  running.dueTime = wait.seconds + (wait.kind == Wait::Kind::Seconds ? Time::time() : Time::unscaledTime());
  running.lastStepFrame = Time::frameCount();
}

// Steps of a clock wait that fell due while the loop rested with it not wanted had nothing to do: they are
// passed over, and the wait keeps to their times, as when the loop woke for each.
bool IsOver(RunningRoutine& running, double now) {
  const bool rested = std::exchange(running.wasUnwantedAtRest, false);
  if (now + kTimeSlack < running.dueTime) return false;
  if (!rested || running.period <= 0) return true;
  running.dueTime += running.period * (std::floor((now + kTimeSlack - running.dueTime) / running.period) + 1);
  return false;
}

bool IsDue(RunningRoutine& running) {
  if (running.lastStepFrame == Time::frameCount()) return false;
  switch (running.waitingFor) {
    case Wait::Kind::NextFrame:
    case Wait::Kind::IdleFrame:
      return true;
    case Wait::Kind::Doorbell:
      return *running.rings != running.heardRings;
    case Wait::Kind::Seconds:
      return IsOver(running, Time::time());
    case Wait::Kind::RealSeconds:
      return IsOver(running, Time::unscaledTime());
    case Wait::Kind::EndOfFrame:
      break;
  }
  return false;
}

// The locals of ended routines are destroyed only once the schedule is whole again.
void SweepEnded() {
  Schedule& schedule = Immortal<Schedule>();
  const auto isOver = [](const auto& running) { return running->isOver(); };
  if (std::ranges::none_of(schedule, isOver)) return;
  const Schedule beforeSweep = schedule;
  std::erase_if(schedule, isOver);
}

// Works on a copy, since steps start routines and the locals of finished ones may do anything as they go.
void AdvanceWhere(bool (*due)(RunningRoutine&)) {
  const Schedule snapshot = Immortal<Schedule>();
  for (const auto& running : snapshot) {
    if (!running->isOver() && due(*running)) Advance(*running);
  }
  SweepEnded();
}

bool IsAtEndOfFrame(RunningRoutine& running) {
  return running.waitingFor == Wait::Kind::EndOfFrame;
}

}  // namespace

Wait Doorbell::NextRing() const {
  return {.kind = Wait::Kind::Doorbell, .rings = m_rings};
}

Wait WakingWhile(Wait wait, bool (*wanted)()) {
  wait.wanted = wanted;
  return wait;
}

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine.m_frame = std::make_shared<Frame>(std::coroutine_handle<promise_type>::from_promise(*this));
  return routine;
}

std::suspend_always Routine::promise_type::await_transform(Wait awaited) {
  wait = std::move(awaited);
  return {};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine awaited) {
  wait = NextFrame{};
  nested = std::move(awaited);
  return {{}, this};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(const RoutineHandle& awaited) {
  return await_transform(WaitFor(awaited));
}

void Routine::promise_type::NestedAwaiter::await_resume() const {
  if (promise->failure) std::rethrow_exception(std::exchange(promise->failure, nullptr));
}

bool Routine::Step() const {
  // The step may drop the last outside copy of this routine.
  const std::shared_ptr<Frame> frame = m_frame;
  if (!frame || frame->coroutine.done()) return false;
  if (frame->stepping) return true;

  promise_type& promise = frame->coroutine.promise();
  frame->stepping = true;
  do {
    if (promise.nested) {
      try {
        if (promise.nested.Step()) break;
      } catch (...) {
        promise.failure = std::current_exception();
      }
      promise.nested = {};
      if (g_current && g_current->isOver()) break;
    }
    frame->coroutine.resume();
  } while (promise.nested);
  frame->stepping = false;

  if (!frame->coroutine.done()) return true;
  if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
  return false;
}

Wait Routine::wait() const {
  if (!m_frame) return {};
  const promise_type& promise = m_frame->coroutine.promise();
  return promise.nested ? promise.nested.wait() : promise.wait;
}

void Routine::RunToEnd() const {
  const Routine routine = *this;
  if (routine && routine.m_frame->stepping) return;
  while (routine.Step()) {
  }
}

bool RoutineHandle::isRunning() const {
  const auto running = m_running.lock();
  return running && !running->isOver();
}

void RoutineHandle::Stop() const {
  if (const auto running = m_running.lock()) running->stopped = true;
}

RoutineHandle StartRoutineOn(const Object* host, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(RunningRoutine{host->liveness(), std::move(routine)});
  if (running->isOver()) return {};
  running->lastStepFrame = Time::frameCount();
  Immortal<Schedule>().push_back(running);
  Advance(*running);
  return RoutineHandle(running);
}

void StopRoutinesOn(const Object* host) {
  for (const auto& running : Immortal<Schedule>()) {
    if (running->host == host->liveness()) running->stopped = true;
  }
}

void RoutineScheduler::Update() {
  AdvanceWhere(IsDue);
}

void RoutineScheduler::EndFrame() {
  const auto waiting = [](const auto& running) { return !running->isOver() && IsAtEndOfFrame(*running); };
  if (std::ranges::any_of(Immortal<Schedule>(), waiting)) return AdvanceWhere(IsAtEndOfFrame);
  SweepEnded();
}

std::optional<double> RoutineScheduler::SecondsUntilDue() {
  std::optional<double> soonest;
  for (const auto& running : Immortal<Schedule>()) {
    if (running->isOver()) continue;
    if (running->wanted) {
      running->wasUnwantedAtRest = !running->wanted();
      if (running->wasUnwantedAtRest) continue;
    }
    double seconds = 0;
    switch (running->waitingFor) {
      case Wait::Kind::NextFrame:
      case Wait::Kind::EndOfFrame:
        return 0.0;
      case Wait::Kind::Doorbell:
        if (*running->rings != running->heardRings) return 0.0;
        continue;
      case Wait::Kind::IdleFrame:
        continue;
      case Wait::Kind::Seconds:
        if (Time::timeScale() <= 0) continue;
        seconds = (running->dueTime - Time::time()) / Time::timeScale();
        break;
      case Wait::Kind::RealSeconds:
        seconds = running->dueTime - Time::unscaledTime();
        break;
    }
    soonest = std::min(soonest.value_or(seconds), seconds);
  }
  return soonest;
}

void RoutineScheduler::StopAll() {
  std::exchange(Immortal<Schedule>(), {}).clear();
}

}  // namespace hueloom
