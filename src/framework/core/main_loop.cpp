#include "framework/core/main_loop.h"

#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/scene/world.h"

namespace hueloom {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

struct Dispatch {
  Ref<MainLoop> dispatcher;
  std::mutex lock;
  std::deque<Action> posted;  // Guarded by the lock.

  // The pass runs from a queue of its own, so a worker never waits for an action and cannot prolong the pass.
  std::deque<Action> due;
  bool inPass = false;
};

}  // namespace

void MainLoop::Init() {
  Dispatch& dispatch = Immortal<Dispatch>();
  if (dispatch.dispatcher) return;
  SceneObject::Create("[MainLoop]")->AddComponent<MainLoop>();
  // What a worker posted before there was a dispatcher may have woken a frame that has gone.
  const std::lock_guard guard(dispatch.lock);
  if (!dispatch.posted.empty()) Frames::Next();
}

MainLoop* MainLoop::instance() {
  Init();
  return Immortal<Dispatch>().dispatcher;
}

void MainLoop::DispatchMainQueue(Action action) {
  const bool onMainThread = std::this_thread::get_id() == kMainThread;
  if (onMainThread) Init();
  if (!action) return;

  Dispatch& dispatch = Immortal<Dispatch>();
  const std::lock_guard guard(dispatch.lock);
  (onMainThread && dispatch.inPass ? dispatch.due : dispatch.posted).push_back(std::move(action));
  Frames::Wake();
}

void MainLoop::OnWake() {
  World::KeepAcrossScenes(sceneObject());
  Immortal<Dispatch>().dispatcher = this;
}

void MainLoop::Update() {
  Dispatch& dispatch = Immortal<Dispatch>();
  if (dispatch.dispatcher != this) return;
  {
    const std::lock_guard guard(dispatch.lock);
    std::ranges::move(dispatch.posted, std::back_inserter(dispatch.due));
    dispatch.posted.clear();
  }

  // Those behind an action that throws run in the next frame.
  struct Pass {
    Dispatch& dispatch;
    ~Pass() {
      dispatch.inPass = false;
      if (!dispatch.due.empty()) Frames::Next();
    }
  } pass{dispatch};
  dispatch.inPass = true;
  while (!dispatch.due.empty()) {
    const Action action = std::move(dispatch.due.front());
    dispatch.due.pop_front();
    action();
  }
}

}  // namespace hueloom
