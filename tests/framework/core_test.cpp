/*
 * Checks lazily made singletons, the queue of actions run on the main loop, and coroutines with
 * their delays. Except for the plain singleton, the cases drive the engine by hand through
 * RunFrames and RunSeconds, so the order of effects within and between frames can be compared
 * exactly. Most record that order in a trace of numbers or in counters that their callbacks
 * capture by reference.
 */
#include <atomic>
#include <thread>

#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/core/coroutine_controller.h"
#include "framework/core/main_loop.h"
#include "framework/core/singleton.h"
#include "framework/core/task_helper.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

using Trace = std::vector<int>;

struct SlowManager : Singleton<SlowManager> {
  void OnInit() override {
    // Instance() called from within OnInit must already return this object, neither making a
    // second one nor waiting on itself.
    EXPECT_EQ(Instance(), this);
    // The sleep holds initialisation open long enough for the other threads to arrive in the
    // middle of it. A thread handed the instance too early would read inits as 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++inits;
  }
  int inits = 0;
};

struct SceneManager : SceneSingleton<SceneManager> {
  void OnInit() override { ++inits; }
  int inits = 0;
};

TEST(Singleton, RacingThreadsShareOneFullyInitialisedInstance) {
  EXPECT_EQ(SlowManager::InstanceNotAutoCreate(), nullptr);
  std::atomic<int> sawItReady = 0;
  {
    // The block's end joins the threads, so the count below is read only after all eight have
    // added to it.
    std::vector<std::jthread> threads;
    threads.reserve(8);
    for (int i = 0; i < 8; ++i)
      threads.emplace_back([&] { sawItReady += SlowManager::Instance()->inits == 1; });
  }
  EXPECT_EQ(sawItReady, 8);
  // A further Init() on a live instance does not run OnInit again, so inits stays 1.
  SlowManager::Instance()->Init();
  EXPECT_EQ(SlowManager::Instance()->inits, 1);
}

using SceneSingletonTest = EngineTest;

TEST_F(SceneSingletonTest, IsMadeOnceSurvivesScenesAndStaysDead) {
  const Scene empty("Empty", [](SceneObject*) {});
  EXPECT_EQ(SceneManager::InstanceNotAutoCreate(), nullptr);
  const Ref<SceneManager> manager = SceneManager::Instance();
  EXPECT_EQ(manager->name(), "[SceneManager]");
  Scene::LoadNow("Empty");
  RunFrames();
  ASSERT_EQ(SceneManager::Instance(), manager);
  EXPECT_EQ(manager->inits, 1);

  DestroyImmediate(manager->sceneObject());
  // Once destroyed, the manager is not made afresh: Instance() gives null from then on.
  EXPECT_EQ(SceneManager::Instance(), nullptr);
  EXPECT_EQ(World::FindComponent<SceneManager>(), nullptr);
}

TEST_F(SceneSingletonTest, TheFirstPlacedComponentWins) {
  auto* first = SceneObject::Create("first")->AddComponent<SceneManager>();
  auto* second = SceneObject::Create("second")->AddComponent<SceneManager>();
  EXPECT_EQ(SceneManager::Instance(), first);
  // The second component finds the place taken, so its OnInit is not run.
  EXPECT_EQ(second->inits, 0);
}

using MainLoopTest = EngineTest;

// The first action posts twice while the queue is being run. Its own post, 3, goes behind 2 and
// still runs in this pass; the worker's post, 4, waits for the next one.
TEST_F(MainLoopTest, OwnPostsRunInTheSamePassAndWorkersPostsInTheNext) {
  Trace ran;
  TaskHelper::DispatchMainQueue([&] {
    ran.push_back(1);
    // Joining here puts the worker's post ahead of 3 in time, so 4 coming last is due to the
    // posting thread and not to the order of posting.
    std::thread([&] { MainLoop::DispatchMainQueue([&] { ran.push_back(4); }); }).join();
    MainLoop::DispatchMainQueue([&] { ran.push_back(3); });
  });
  // A null action is accepted and leaves no mark on the trace.
  MainLoop::DispatchMainQueue(nullptr);
  MainLoop::DispatchMainQueue([&] { ran.push_back(2); });
  RunFrames();
  EXPECT_EQ(ran, (Trace{1, 2, 3}));
  RunFrames();
  EXPECT_EQ(ran, (Trace{1, 2, 3, 4}));
}

TEST_F(MainLoopTest, AFailingActionOnlyDelaysTheRest) {
  bool ran = false;
  MainLoop::DispatchMainQueue([] { throw std::runtime_error("expected by the test"); });
  MainLoop::DispatchMainQueue([&] { ran = true; });
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "posts wake the loop";
  RunFrames();
  // The exception ends this pass, but the action behind it stays queued and runs in the next
  // frame.
  EXPECT_FALSE(ran);
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "what is left asks for the next frame";
  RunFrames();
  EXPECT_TRUE(ran);
  EXPECT_EQ(Frames::TakeDue(), std::nullopt);
}

// Counts a step before each wait: the steps fall at 0, 1 and 2 seconds, and the routine ends at 3.
Routine CountSeconds(int* steps) {
  for (int i = 0; i < 3; ++i) {
    ++*steps;
    co_await Seconds(1);
  }
}

class CoroutineInfoTest : public EngineTest {
 protected:
  CoroutineInfoTest() {
    info->onFinished.Add([this] { ++finishes; });
    info->Start();
  }

  int steps = 0;
  int finishes = 0;
  // Declared after steps, whose address the routine holds, and made before the constructor's body,
  // which subscribes and then starts it.
  std::shared_ptr<CoroutineInfo> info = CoroutineController::CreateCoroutine(CountSeconds(&steps));
};

TEST_F(CoroutineInfoTest, PausesAndThenRunsOutWithoutItsOwner) {
  info->Pause();
  RunSeconds(5);
  EXPECT_EQ(steps, 1);
  info->Unpause();
  // Dropping the test's handle does not end the routine; it still runs to its end and reports
  // once.
  info.reset();
  RunSeconds(3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(finishes, 1);
}

TEST_F(CoroutineInfoTest, StopReportsWhenTheWaitIsOver) {
  info->Stop(true);
  // Stop takes effect when the pending one-second wait ends: nothing is reported at 0.5 seconds,
  // and later one finish comes with steps still at 1.
  RunSeconds(0.5);
  EXPECT_EQ(finishes, 0);
  RunSeconds(3);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(CoroutineInfoTest, StopCanBeSilent) {
  info->Stop(false);
  RunSeconds(4);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(finishes, 0);
}

// The two remaining steps run inside the call without their waits, and the time that passes
// afterwards brings no second finish.
TEST_F(CoroutineInfoTest, ExecuteToEndFinishesNowAndOnce) {
  info->ExecuteToEnd(true);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(finishes, 1);
  RunSeconds(4);
  EXPECT_EQ(finishes, 1);
}

using DelayTest = EngineTest;

// With the time scale at 0, the delay of no frames runs inside its call, the two-frame delay
// follows, and then the delay whose flag is true, which runs on real time. Only 4 waits for the
// scale to return to 1.
TEST_F(DelayTest, OnlyGameTimeDelaysWaitOutAPause) {
  Trace ran;
  Time::SetTimeScale(0);
  CoroutineController::DelayDoAction(0.1f, [&] { ran.push_back(4); });
  CoroutineController::DelayDoAction(0.1f, true, [&] { ran.push_back(3); });
  CoroutineController::DelayDoActionOnMultiFrame(2, [&] { ran.push_back(2); });
  CoroutineController::DelayDoActionOnMultiFrame(0, [&] { ran.push_back(1); });
  EXPECT_EQ(ran, Trace{1});
  RunSeconds(1);
  EXPECT_EQ(ran, (Trace{1, 2, 3}));
  Time::SetTimeScale(1);
  RunSeconds(0.2);
  EXPECT_EQ(ran, (Trace{1, 2, 3, 4}));
}

}  // namespace
}  // namespace hueloom::test
