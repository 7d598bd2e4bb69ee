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
  if (!Immortal<Dispatch>().dispatcher) SceneObject::Create("[MainLoop]")->AddComponent<MainLoop>();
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

bool MainLoop::wantsNextFrame() const {
  Dispatch& dispatch = Immortal<Dispatch>();
  const std::lock_guard guard(dispatch.lock);
  return !dispatch.posted.empty() || !dispatch.due.empty();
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

  struct Pass {
    bool& running;
    ~Pass() { running = false; }
  } pass{dispatch.inPass = true};
  while (!dispatch.due.empty()) {
    const Action action = std::move(dispatch.due.front());
    dispatch.due.pop_front();
    action();
  }
}

}  // namespace hueloom
