#include "engine/core/frames.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/frames.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace hueloom {
namespace {

using FramesTest = test::EngineTest;
using test::RunFrames;

Routine AwaitForever(Wait wait) {
  for (;;) co_await wait;
}

bool g_wanted = false;
bool Wanted() {
  return g_wanted;
}

class Moving : public Component {
 public:
  bool busy = false;

 private:
  void Update() override {
    if (busy) Frames::Next();
  }
};

class Plain : public Component {
 private:
  void Update() override {}
};

// Adds a component in its first late update, after the frame's last first-frame hooks.
class AddsLate : public Component {
  void LateUpdate() override {
    if (!std::exchange(m_added, true)) sceneObject()->AddComponent<Plain>();
  }
  bool m_added = false;
};

// Adds a component in its first update, which starts in the frame's last first-frame hooks and updates in
// the next frame.
class AddsInUpdate : public Component {
  void Update() override {
    if (!std::exchange(m_added, true)) sceneObject()->AddComponent<Plain>();
  }
  bool m_added = false;
};

// Enables its object's other component again in its first late update, after that frame's updates.
class EnablesLate : public Component {
  void LateUpdate() override {
    if (!std::exchange(m_enabled, true)) sceneObject()->GetComponent<Plain>()->SetEnabled(true);
  }
  bool m_enabled = false;
};

// What the loop hears once a frame has run with one thing live.
std::optional<double> DueAfter(const std::function<void()>& setUp) {
  setUp();
  RunFrames();
  return Frames::TakeDue();
}

TEST_F(FramesTest, EachThingThatMovesOrWaitsAnswersForTheNextFrame) {
  RunFrames();
  EXPECT_EQ(Frames::TakeDue(), std::nullopt) << "an empty world sleeps";

  struct Case {
    const char* what;
    std::function<void(SceneObject*)> setUp;
    std::optional<double> due;
  };
  const Case cases[] = {
      {"a routine on the next frame", [](SceneObject* o) { StartRoutineOn(o, AwaitForever(NextFrame{})); },
       0.0},
      {"a routine on a frame that comes anyway",
       [](SceneObject* o) { StartRoutineOn(o, AwaitForever(IdleFrame{})); }, std::nullopt},
      {"a routine on a doorbell",
       [](SceneObject* o) {
         static const Doorbell bell;
         StartRoutineOn(o, AwaitForever(bell.NextRing()));
       },
       std::nullopt},
      {"a routine in game time", [](SceneObject* o) { StartRoutineOn(o, AwaitForever(Seconds(2))); }, 2.0},
      {"a routine in real time", [](SceneObject* o) { StartRoutineOn(o, AwaitForever(RealSeconds(0.5))); },
       0.5},
      {"a routine on a clock that is not wanted",
       [](SceneObject* o) { StartRoutineOn(o, AwaitForever(WakingWhile(Seconds(2), &Wanted))); },
       std::nullopt},
      {"a routine on a frame that is not wanted",
       [](SceneObject* o) { StartRoutineOn(o, AwaitForever(WakingWhile(NextFrame{}, &Wanted))); },
       std::nullopt},
      {"a tween", [](SceneObject* o) { DelayedCall(o, 5, [] {}); }, 0.0},
      {"an update that asks for nothing", [](SceneObject* o) { o->AddComponent<Plain>(); }, std::nullopt},
      {"an update that has nothing to do", [](SceneObject* o) { o->AddComponent<Moving>(); }, std::nullopt},
      {"a deadline", [](SceneObject*) { Frames::In(3); }, 3.0},
      {"a request", [](SceneObject*) { Frames::Next(); }, 0.0},
      {"a wake", [](SceneObject*) { Frames::Wake(); }, 0.0},
  };
  for (const Case& test : cases) {
    SceneObject* const host = SceneObject::Create(test.what);
    // Each was set a frame ago.
    const std::optional<double> due = DueAfter([&] { test.setUp(host); });
    if (test.due && *test.due > 0) {
      ASSERT_TRUE(due) << test.what;
      EXPECT_NEAR(*due, *test.due - test::kFrameSeconds, 1e-6) << test.what;
    } else {
      EXPECT_EQ(due, test.due) << test.what;
    }
    Destroy(host);
    RunFrames();
    Frames::TakeDue();
  }
}

TEST_F(FramesTest, TheSoonestOfSeveralWinsAndAComponentCanChangeItsMind) {
  SceneObject* const host = SceneObject::Create("host");
  StartRoutineOn(host, AwaitForever(Seconds(4)));
  auto* moving = host->AddComponent<Moving>();
  EXPECT_NEAR(DueAfter([] { Frames::In(1); }).value(), 1 - test::kFrameSeconds, 1e-6);
  moving->busy = true;
  EXPECT_EQ(DueAfter([] {}), 0.0);
  moving->busy = false;
  EXPECT_NEAR(DueAfter([] {}).value(), 1 - 3 * test::kFrameSeconds, 1e-6)
      << "the frames that came before a time do not take it";
  test::RunSeconds(1.5);
  Frames::TakeDue();
  EXPECT_NEAR(DueAfter([] {}).value(), 4 - 94 * test::kFrameSeconds, 1e-6)
      << "once past it, the routine's time";
}

const Scene kNothing("nothing", [](SceneObject*) {});

// Each starts late in a frame, after the hooks that would see it, as a reply or a late update starts
// things: it asks for the next frame itself, and again in each frame while it goes on, and then no more.
// Only `Frames` is heard here, not what the loop still polls.
TEST_F(FramesTest, WhatStartsAsksForItsFramesWhileItGoesOnAndThenNoMore) {
  struct Case {
    const char* what;
    std::function<std::function<void()>(SceneObject*)> prepare;  // Answers how it starts.
    int frames;                                                  // At least this many frames go on.
    std::function<void(SceneObject*)> stop;                      // Null: it stops by itself.
  };
  const auto animator = [](SceneObject* o) { return o->GetComponent<Animator>(); };
  const Case cases[] = {
      {"a tween",
       [](SceneObject* o) { return [o] { TweenValue(o, 0.0f, 1.0f, 0.2f, [](float) {}); }; },
       10,
       {}},
      {"a paused tween played again",
       [](SceneObject* o) {
         const Tween paused = TweenValue(o, 0.0f, 1.0f, 0.2f, [](float) {});
         paused.Pause();
         return [paused] { paused.Play(); };
       },
       10,
       {}},
      {"a tween started by a tween's callback",
       [](SceneObject* o) {
         return [o] { DelayedCall(o, 0, [o] { TweenValue(o, 0.0f, 1.0f, 0.2f, [](float) {}); }); };
       },
       10,
       {}},
      {"a scene to load",
       [](SceneObject*) { return [] { Scene::Load("nothing", SceneLoadMode::Additive); }; },
       0,
       {}},
      {"a component before its first frame",
       [](SceneObject* o) {
         return [o] {
           o->AddComponent<AddsLate>();
           RunFrames();
         };
       },
       0,
       {}},
      {"a component added in an update",
       [](SceneObject* o) {
         return [o] {
           o->AddComponent<AddsInUpdate>();
           RunFrames();
         };
       },
       0,
       {}},
      {"a component enabled again in a late update",
       [](SceneObject* o) {
         o->AddComponent<Plain>();
         return [o] {
           o->GetComponent<Plain>()->SetEnabled(false);
           o->AddComponent<EnablesLate>();
           RunFrames();
         };
       },
       0,
       {}},
      {"an animator", [](SceneObject* o) { return [o] { o->AddComponent<Animator>(); }; }, 30,
       [&](SceneObject* o) { animator(o)->SetEnabled(false); }},
      {"an animator enabled again",
       [](SceneObject* o) {
         o->AddComponent<Animator>()->SetEnabled(false);
         return [o] { o->GetComponent<Animator>()->SetEnabled(true); };
       },
       30, [&](SceneObject* o) { animator(o)->SetEnabled(false); }},
      // A touch wakes the loop by itself; held, it asks for the frames that may make it a long press.
      {"a finger on the screen",
       [](SceneObject*) {
         return [] {
           Input::PostTouchDown(1, Vec2(5));
           RunFrames();
         };
       },
       30, [](SceneObject*) { Input::PostTouchUp(1, Vec2(5)); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    SceneObject* const host = SceneObject::Create(test.what);
    const std::function<void()> start = test.prepare(host);
    RunFrames();
    Frames::TakeDue();
    RunFrames();
    ASSERT_EQ(Frames::TakeDue(), std::nullopt) << "at rest before it starts";
    start();
    EXPECT_EQ(Frames::TakeDue(), 0.0) << "as it starts";
    for (int frame = 0; frame < test.frames; ++frame) {
      RunFrames();
      EXPECT_EQ(Frames::TakeDue(), 0.0) << "while it goes on, at frame " << frame;
    }
    if (test.stop) test.stop(host);
    int frames = 0;
    do {
      RunFrames();
    } while (Frames::TakeDue() && ++frames < 60);
    EXPECT_LT(frames, 60) << "it stops asking";
    RunFrames();
    EXPECT_EQ(Frames::TakeDue(), std::nullopt) << "at rest again";
    Destroy(host);
    RunFrames();
    Frames::TakeDue();
  }
}

Routine CountSteps(Wait wait, int* steps) {
  for (;;) {
    co_await wait;
    ++*steps;
  }
}

// The work of a poll can start at any time between its steps: from then on, the wait wakes the loop at the
// time it was given, not a whole period later. While frames come, it steps as it would anyway.
TEST_F(FramesTest, AWaitThatIsWantedOnlySometimesKeepsItsTime) {
  SceneObject* const host = SceneObject::Create("host");
  struct Case {
    const char* what;
    Wait wait;
    double due;
  };
  const Case cases[] = {
      {"a clock", WakingWhile(Seconds(1), &Wanted), 1 - 2 * test::kFrameSeconds},
      {"a frame", WakingWhile(NextFrame{}, &Wanted), 0.0},
  };
  for (const Case& test : cases) {
    g_wanted = false;
    int steps = 0;
    const RoutineHandle routine = StartRoutineOn(host, CountSteps(test.wait, &steps));
    EXPECT_EQ(DueAfter([] {}), std::nullopt) << test.what;
    g_wanted = true;
    const std::optional<double> due = DueAfter([] {});
    ASSERT_TRUE(due) << test.what;
    EXPECT_NEAR(*due, test.due, 1e-6) << test.what;
    g_wanted = false;
    const int before = steps;
    RunFrames(60);
    EXPECT_EQ(steps - before, test.wait.kind == Wait::Kind::Seconds ? 1 : 60) << test.what;
    routine.Stop();
  }
  g_wanted = false;
}

// A ring after the routines' pass, as from a late update or a reply, needs the next frame for its worker; a
// bell that nobody sleeps on asks for none.
TEST_F(FramesTest, ARingAsksForTheNextFrameOnlyWhileARoutineSleepsOnTheBell) {
  const Doorbell idle;
  idle.Ring();
  EXPECT_EQ(DueAfter([] {}), std::nullopt) << "no sleeper";

  SceneObject* const host = SceneObject::Create("host");
  const Doorbell bell;
  int steps = 0;
  StartRoutineOn(host, CountSteps(bell.NextRing(), &steps));
  EXPECT_EQ(DueAfter([] {}), std::nullopt) << "not rung";
  bell.Ring();
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "rung";
  EXPECT_EQ(DueAfter([] {}), std::nullopt) << "heard";
  EXPECT_EQ(steps, 1);
}

Routine CountWantedSteps(Wait wait, int* steps) {
  for (;;) {
    co_await wait;
    if (Wanted()) ++*steps;
  }
}

// A rest with nothing wanted lets the clock fall due unseen; work that comes during it waits for the next of
// the clock's times, as when the loop woke for each, and not for a step the moment the loop wakes.
TEST_F(FramesTest, AClockThatFellDueAtRestKeepsToItsTimesOnceWanted) {
  SceneObject* const host = SceneObject::Create("host");
  g_wanted = false;
  int steps = 0;
  const RoutineHandle routine =
      StartRoutineOn(host, CountWantedSteps(WakingWhile(Seconds(1), &Wanted), &steps));
  RunFrames();
  ASSERT_EQ(Frames::TakeDue(), std::nullopt);
  // The loop rests for a while, and what it woke for wants the clock.
  Time::SetFixedStep(10.25);
  g_wanted = true;
  RunFrames();
  Time::SetFixedStep(test::kFrameSeconds);
  EXPECT_EQ(steps, 0);
  const std::optional<double> due = Frames::TakeDue();
  ASSERT_TRUE(due);
  EXPECT_NEAR(*due, 0.75 - test::kFrameSeconds, 1e-6);
  test::RunSeconds(*due);
  EXPECT_EQ(steps, 1);
  routine.Stop();
  g_wanted = false;
}

// On the system's clock, a hitch slows the game down, but a rest of the loop's own does not.
TEST(FramesClock, ARestAdvancesGameTimeInFull) {
  Time::SetFixedStep(std::nullopt);
  Time::BeginFrame();
  std::this_thread::sleep_for(std::chrono::milliseconds(450));
  Time::BeginFrame();
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3);
  std::this_thread::sleep_for(std::chrono::milliseconds(450));
  Time::BeginFrame(0.45);
  EXPECT_GE(Time::deltaTime(), 0.45f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::unscaledDeltaTime());
}

}  // namespace
}  // namespace hueloom
