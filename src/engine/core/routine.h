#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "engine/core/object.h"

namespace hueloom {

// What a routine can `co_await`, besides another Routine or a RoutineHandle.
struct Wait {
  enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, IdleFrame, Doorbell };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  // See WakingWhile. Null: the wait asks for its frame.
  bool (*wanted)() = nullptr;
  // The rings of the Doorbell that a Doorbell wait listens to.
  std::shared_ptr<const uint64_t> rings;
};
struct NextFrame : Wait {};
struct Seconds : Wait {
  explicit Seconds(double duration) : Wait{Kind::Seconds, duration} {}
};
struct RealSeconds : Wait {
  explicit RealSeconds(double duration) : Wait{Kind::RealSeconds, duration} {}
};
struct EndOfFrame : Wait {
  EndOfFrame() : Wait{Kind::EndOfFrame} {}
};
// The next frame that comes, without asking for one: for a loop that polls what only a frame can change, and
// whose changes ask for a frame themselves (`Frames`). While frames come anyway it is NextFrame.
struct IdleFrame : Wait {
  IdleFrame() : Wait{Kind::IdleFrame} {}
};

// Rung by whatever gives the routines that wait on it something to do, such as a queue that takes a job. A
// loop that would poll for that frame by frame awaits `NextRing()` instead, and is not resumed in the frames
// between. A ring asks for the next frame while a routine waits on the bell, so the one who rings need not.
// Copies share one bell. Main thread only.
class Doorbell {
 public:
  void Ring() const { ++*m_rings; }
  // An IdleFrame that comes only once the bell has rung since the wait began: at the routine's turn in the
  // first routine pass that finds it rung, as a loop that polled each frame would have found its work. Until
  // the bell rings it asks for no frame.
  Wait NextRing() const;

 private:
  std::shared_ptr<uint64_t> m_rings = std::make_shared<uint64_t>(0);
};

// `wait`, which asks for the frame that it ends in only while `wanted` answers true; otherwise it ends in the
// first frame that comes once it is over, as an IdleFrame does. For a loop that polls on a clock, or frame by
// frame, what only some events set going: while none has, a step would find nothing to do, and the loop is
// not woken for it. The answer is asked each time the loop goes to sleep, so an event that sets the work
// going has the wait keep its time; a clock that fell due while the loop rested with it not wanted passes
// over those steps and keeps to their times, so the work does not start early. Where frames come anyway, it
// is `wait`.
Wait WakingWhile(Wait wait, bool (*wanted)());

struct RunningRoutine;

// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : m_running(std::move(running)) {}

  bool isRunning() const;
  // Safe at any time, also from inside the routine, which then runs up to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> m_running;
};

// A procedure that runs a step at a time on the main thread. Calling it runs nothing yet: start it, await it
// from another routine, or step it by hand. Copies share one run.
//
// Take parameters by value and never make a capturing lambda a routine: both would dangle. GCC 12 destroys
// lambdas and braced aggregates twice when they are written inside a co_await expression: name them first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  explicit operator bool() const { return m_frame != nullptr; }

  // Runs up to the next wait, inside awaited routines too. False once it has ended; rethrows what ended it.
  bool Step() const;
  // What the last step ended in.
  Wait wait() const;
  // Runs every remaining step now, skipping the waits.
  void RunToEnd() const;

 private:
  struct Frame;
  std::shared_ptr<Frame> m_frame;
};

struct Routine::promise_type {
  struct NestedAwaiter : std::suspend_always {
    promise_type* promise;
    void await_resume() const;
  };

  Routine get_return_object();
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always await_transform(Wait awaited);
  NestedAwaiter await_transform(Routine awaited);
  NestedAwaiter await_transform(const RoutineHandle& awaited);

  Wait wait;
  Routine nested;
  std::exception_ptr failure;
};

// Runs the first step now and the rest from the frame loop, until the routine ends or `host` is destroyed.
// An exception ends the routine and is logged.
RoutineHandle StartRoutineOn(const Object* host, Routine routine);
void StopRoutinesOn(const Object* host);

// Called by the frame loop.
struct RoutineScheduler {
  static void Update();
  static void EndFrame();
  static void StopAll();
  // Real seconds from the start of this frame until a routine has its next step: 0 for one that awaits the
  // next frame, nothing when none waits on the clock (or game time stands still). A wait that is not wanted
  // now (WakingWhile) is left out.
  static std::optional<double> SecondsUntilDue();
};

}  // namespace hueloom
