/*
 * Drives coroutines frame by frame and reads their progress from a string log. Small routines are
 * combined: one logs around a wait, one acts a frame later, and one waits for another routine. The
 * log and anything captured by reference belong to the test and must outlive the routines that use
 * them.
 */
#include "engine/core/routine.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace hueloom {
namespace {

using RoutineTest = test::EngineTest;
using test::RunFrames;
using test::RunSeconds;

// The bracket is logged as soon as the routine starts and the word only once the wait is over, so
// the log tells started from resumed.
Routine Note(std::string* log, Wait wait, std::string word) {
  *log += "(";
  co_await wait;
  *log += word;
}

// Waits a frame first, so the action runs inside a frame's step and not within the call that
// starts the routine.
Routine Call(Action action) {
  co_await NextFrame{};
  action();
}

Routine Then(Routine first, std::string* log) {
  co_await first;
  *log += "after";
}

TEST_F(RoutineTest, WaitsEndInTheirOwnClocks) {
  const Object host;
  std::string log;
  StartRoutineOn(&host, Note(&log, Seconds{0.5}, "game "));
  StartRoutineOn(&host, Note(&log, RealSeconds{0.5}, "real "));
  StartRoutineOn(&host, Note(&log, EndOfFrame{}, "end "));
  StartRoutineOn(&host, Note(&log, NextFrame{}, "next "));
  EXPECT_EQ(log, "((((");

  // Game time now stands still while real time goes on. The real wait of 0.5 seconds ends on the
  // 30th frame, hence 29 frames and then one more; the game wait needs 30 further frames once the
  // scale is back.
  Time::SetTimeScale(0);
  RunFrames(29);
  EXPECT_EQ(log, "((((next end ");
  RunFrames();
  EXPECT_EQ(log, "((((next end real ");
  Time::SetTimeScale(1);
  RunFrames(30);
  EXPECT_EQ(log, "((((next end real game ");
}

TEST_F(RoutineTest, NothingResumesOnceANestedStepHasDestroyedTheHost) {
  auto host = std::make_unique<Object>();
  std::string log;
  // The host dies while the inner routine is still running its action, so the outer one must not
  // be resumed to log anything.
  const RoutineHandle handle = StartRoutineOn(host.get(), Then(Call([&] { host.reset(); }), &log));
  RunFrames(3);

  EXPECT_EQ(log, "");
  EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
  SceneObject* const object = SceneObject::Create("host");
  std::string log;
  object->transform()->StartRoutine(Note(&log, NextFrame{}, "late"));
  object->SetActive(false);
  // Activating the object again does not bring back the routine, which has logged its bracket but
  // never its word.
  object->SetActive(true);
  RunFrames(2);

  EXPECT_EQ(log, "(");
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLoggedOnce) {
  const Object host;
  std::string log;
  StartRoutineOn(&host, Then(Call([] { throw std::runtime_error("expected"); }), &log));
  StartRoutineOn(&host, Note(&log, NextFrame{}, "other"));
  RunFrames(3);

  // The outer routine never gets to log, because the exception passes through it as well, but the
  // unrelated routine on the same host carries on.
  EXPECT_EQ(log, "(other");
  EXPECT_EQ(Log::errorCount(), 1);
}

class Noted {
 public:
  explicit Noted(std::string* log) : m_log(log) {}
  // Without copies, one object means one entry in the log.
  Noted(const Noted&) = delete;
  Noted& operator=(const Noted&) = delete;
  ~Noted() { *m_log += "gone"; }

 private:
  std::string* m_log;
};

Routine HoldsALocal(std::string* log) {
  const Noted noted(log);
  // The loop never ends by itself, so the local above is destroyed only when the stopped routine's
  // frame is.
  for (;;) co_await Seconds{10};
}

// Stops a routine after the routines have had their steps.
class LateStopper : public Component {
 public:
  RoutineHandle routine;

 private:
  void LateUpdate() override { routine.Stop(); }
};

TEST_F(RoutineTest, ARoutineStoppedLateInAFrameLetsGoOfItsLocalsAsThatFrameEnds) {
  const Object host;
  std::string log;
  SceneObject* const object = SceneObject::Create("stopper");
  object->AddComponent<LateStopper>()->routine = StartRoutineOn(&host, HoldsALocal(&log));
  RunFrames();

  EXPECT_EQ(log, "gone") << "with no routine waiting for the end of the frame";
}

// Takes one item a frame, and sleeps on the bell while there is none.
Routine Serve(const Doorbell* bell, std::vector<std::string>* queue, std::string* log) {
  for (;;) {
    // Tests again after each wake, since a ring does not promise that an item is there.
    while (queue->empty()) {
      *log += "?";
      co_await bell->NextRing();
    }
    *log += queue->front() + " ";
    queue->erase(queue->begin());
    co_await NextFrame{};
  }
}

TEST_F(RoutineTest, ARoutineOnADoorbellSleepsUntilItRingsAndThenTakesItsTurnAsAPollWould) {
  const Object host;
  const Doorbell bell;
  std::vector<std::string> queue;
  std::string log;
  // The item is queued before the ring, so a server that wakes finds it.
  const auto add = [&](const char* item) {
    queue.emplace_back(item);
    bell.Ring();
  };
  // Both ring in the first frame: one before the server's turn comes, one after.
  StartRoutineOn(&host, Call([&] { add("early"); }));
  // Finds the queue empty and sleeps at once, which logs the first question mark. In the first
  // frame it takes early; late arrives while it is waiting for the next frame, and is taken then
  // without another sleep.
  StartRoutineOn(&host, Serve(&bell, &queue, &log));
  StartRoutineOn(&host, Call([&] { add("late"); }));
  RunFrames(8);
  EXPECT_EQ(log, "?early late ?") << "no step between the rings";

  bell.Ring();
  RunFrames(2);
  EXPECT_EQ(log, "?early late ??") << "a ring with nothing queued costs one step";
  add("last");
  RunFrames();
  EXPECT_EQ(log, "?early late ??last ");
}

TEST_F(RoutineTest, RunToEndSkipsWaitsInNestedRoutines) {
  std::string log;
  // Ends without a single frame being run, so the five seconds of the inner routine are skipped
  // too.
  Then(Note(&log, Seconds{5}, "inner "), &log).RunToEnd();
  EXPECT_EQ(log, "(inner after");
}

}  // namespace
}  // namespace hueloom
