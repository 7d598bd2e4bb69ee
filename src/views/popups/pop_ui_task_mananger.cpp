/*
 * Runs self-opening windows and custom actions one after another, with one endless routine per
 * scene. Adding wraps the work in a routine that is not yet started and sorts it into the scene's
 * list; RunQueue takes it from the front, starts it and waits for its end. Changes to a list, an
 * active flag or the pause ring m_changed, which wakes the idle queues to look again.
 */
#include "views/popups/pop_ui_task_mananger.h"

#include <algorithm>

namespace hueloom {
namespace {

// The handle is taken by value, so it lives in the routine until the queue starts it. With a null
// window the task ends after one frame.
Routine RunWindowTask(PopUITaskMananger::ShowViewHandle show) {
  const Ref<BaseWindow> window = show();
  do {
    co_await NextFrame{};
  } while (window && window->IsShown());
}

Routine RunActionTask(PopUITaskMananger::ActionHandle action) {
  // Shared with the callback, so that a `done` called late or twice still writes to a live flag.
  const auto isDone = std::make_shared<bool>(false);
  action([isDone] { *isDone = true; });
  do {
    co_await NextFrame{};
  } while (!*isDone);
}

}  // namespace

void PopUITaskMananger::AddAction(PopWindowScene scene, ActionHandle actionHandle, int priority) {
  AddAction(scene, std::move(actionHandle), {}, priority);
}

void PopUITaskMananger::AddAction(PopWindowScene scene, ActionHandle actionHandle, std::string customAcitonId,
                                  int priority) {
  if (!actionHandle) return;
  AddToList(scene, {priority, nullptr, std::move(customAcitonId), RunActionTask(std::move(actionHandle))});
}

std::optional<PopWindowScene> PopUITaskMananger::GetActiveScene() {
  for (const PopWindowScene scene : {PopWindowScene::Main, PopWindowScene::Paint}) {
    if (Of(scene).active) return scene;
  }
  return std::nullopt;
}

PopUITaskMananger::Match PopUITaskMananger::IsWindow(const std::type_info& type) {
  // Holding the reference is fine, as type_info objects last until the program ends. The action id
  // below is copied instead.
  return [&type](const UITaskData& task) { return task.winType && *task.winType == type; };
}

PopUITaskMananger::Match PopUITaskMananger::IsAction(const std::string& actionId) {
  return [actionId](const UITaskData& task) { return !actionId.empty() && task.actionId == actionId; };
}

void PopUITaskMananger::OnInit() {
  for (const PopWindowScene scene : {PopWindowScene::Main, PopWindowScene::Paint, PopWindowScene::Other}) {
    StartRoutine(RunQueue(scene));
  }
}

Routine PopUITaskMananger::RunQueue(PopWindowScene scene) {
  ScenceTask& queue = Of(scene);
  for (;;) {
    // Whatever changes these rings.
    while (m_isPause || !queue.active || queue.list.empty()) co_await m_changed.NextRing();
    const Routine task = std::move(queue.list.front().run);
    // Taken out before it runs, so the lookups and removals below no longer see it.
    queue.list.pop_front();
    // A routine of its own, so that a task that fails ends only itself.
    const RoutineHandle running = StartRoutine(task);
    co_await running;
  }
}

void PopUITaskMananger::AddWindowTask(PopWindowScene scene, const std::type_info& type, ShowViewHandle show,
                                      int priority) {
  if (show) AddToList(scene, {priority, &type, {}, RunWindowTask(std::move(show))});
}

void PopUITaskMananger::AddToList(PopWindowScene scene, UITaskData task) {
  std::deque<UITaskData>& list = Of(scene).list;
  const auto isOvertaken = [&](const UITaskData& other) {
    return task.priority != 0 && other.priority < task.priority;
  };
  // Equal priorities keep their order of arrival: adding 2 to 5, 2, 0 gives 5, 2, 2, 0, with the
  // new one third. Adding 0 finds no place and goes to the end.
  const auto place = std::ranges::find_if(list, isOvertaken);
  list.insert(place, std::move(task));
  Changed();
}

bool PopUITaskMananger::Exists(std::optional<PopWindowScene> scene, const Match& match) {
  const auto holdsMatch = [&](const ScenceTask& queue) { return std::ranges::any_of(queue.list, match); };
  return scene ? holdsMatch(Of(*scene)) : std::ranges::any_of(m_itemDic, holdsMatch);
}

void PopUITaskMananger::Remove(PopWindowScene scene, const Match& match) {
  std::deque<UITaskData>& list = Of(scene).list;
  const auto found = std::find_if(list.rbegin(), list.rend(), match);
  // base() points one past the match: for a match at index 2 it is index 3, and prev leads back to
  // 2.
  if (found != list.rend()) list.erase(std::prev(found.base()));
}

}  // namespace hueloom
