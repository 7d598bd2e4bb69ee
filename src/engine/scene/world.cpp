/*
 * Searches and counts the object trees of the loaded scenes, and calls component hooks frame by
 * frame. Schedule puts a component on one shared list; RunFirstFrameHooks starts those that are
 * running, and RunUpdates and RunLateUpdates call only started ones. A flag raised by RunUpdates
 * and lowered by EndFrame tells Schedule to ask for another frame. Notifications bypass the list
 * and search the trees instead.
 */
#include "engine/scene/world.h"

#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/scene/component_call.h"

namespace hueloom {
namespace {

// Components in the order in which they were enabled. Hooks append to it, so it is walked by index.
struct Scheduled : std::vector<Ref<Component>> {};

// From the start of this frame's updates to its end.
bool g_updatesBegun = false;

// Goes depth first, and an inactive object hides its whole subtree. For "A/B", an object named "A"
// asks its own Find for "B"; if that gives no active object, the search goes on below with the
// full path.
SceneObject* FindActive(SceneObject* object, std::string_view path) {
  if (!object->activeSelf()) return nullptr;
  const std::size_t slash = path.find('/');
  if (object->name() == path.substr(0, slash)) {
    SceneObject* const found =
        slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
    if (found && found->activeInHierarchy()) return found;
  }
  for (int i = 0; i < object->childCount(); ++i) {
    if (SceneObject* found = FindActive(object->child(i), path)) return found;
  }
  return nullptr;
}

int CountTree(const SceneObject* object) {
  int count = 1;
  for (int i = 0; i < object->childCount(); ++i) count += CountTree(object->child(i));
  return count;
}

}  // namespace

std::vector<SceneObject*> World::roots() {
  std::vector<SceneObject*> all;
  for (const auto& root : SceneObject::Roots()) all.push_back(root.get());
  return all;
}

SceneObject* World::Find(std::string_view path) {
  for (SceneObject* root : roots()) {
    if (SceneObject* found = FindActive(root, path)) return found;
  }
  return nullptr;
}

void World::KeepAcrossScenes(SceneObject* object) {
  object->root()->m_keptAcrossScenes = true;
}

int World::objectCount() {
  int count = 0;
  for (const SceneObject* root : roots()) count += CountTree(root);
  return count;
}

void World::Schedule(Component* component) {
  // An unstarted component has work even if it wants no updates: its OnFirstFrame is still due.
  const bool hasWork = !component->m_started || component->m_wantsUpdate || component->m_wantsLateUpdate;
  // The flag keeps a component from entering the list twice, and so from being updated twice in a
  // frame.
  if (hasWork && !std::exchange(component->m_scheduled, true)) Immortal<Scheduled>().emplace_back(component);
  if (hasWork && g_updatesBegun) Frames::Next();
}

void World::RunFirstFrameHooks() {
  Scheduled& scheduled = Immortal<Scheduled>();
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    Component* const component = scheduled[i];
    // Marked as started before the call, so the hook cannot run a second time. A component that is
    // not running stays unstarted.
    if (component && component->m_running && !std::exchange(component->m_started, true)) {
      component->Call(&Component::OnFirstFrame);
    }
  }
}

void World::EndFrame() {
  g_updatesBegun = false;
}

void World::RunUpdates() {
  g_updatesBegun = true;
  Scheduled& scheduled = Immortal<Scheduled>();
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    Component* const component = scheduled[i];
    // Hooks may lengthen the list during this walk; a new entry that has not started is passed
    // over here.
    if (component && component->m_running && component->m_started && component->m_wantsUpdate) {
      component->Call(&Component::Update);
    }
  }
}

void World::RunLateUpdates() {
  Scheduled& scheduled = Immortal<Scheduled>();
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    Component* const component = scheduled[i];
    if (component && component->m_running && component->m_started && component->m_wantsLateUpdate) {
      component->Call(&Component::LateUpdate);
    }
  }
  std::erase_if(scheduled, [](Component* component) {
    if (!component) return true;
    component->m_scheduled =
        component->m_running && (component->m_wantsUpdate || component->m_wantsLateUpdate);
    return !component->m_scheduled;
  });
}

template <class Hook>
void World::Broadcast(Hook hook) {
  for (Component* component : FindComponents<Component>()) {
    // Tested just before each call, because an earlier hook may have changed the state since the
    // components were gathered.
    if (component->m_awake && !component->m_dying) component->Call(hook);
  }
}

void World::NotifyPause(bool paused) {
  Broadcast([paused](Component* component) { component->OnAppPause(paused); });
}

void World::NotifyFocus(bool focused) {
  Broadcast([focused](Component* component) { component->OnAppFocus(focused); });
}

void World::NotifyQuit() {
  Broadcast(&Component::OnAppQuit);
}

void World::DestroyRoots(bool includeKept) {
  // Youngest first: the managers that the others lean on were made early.
  const std::vector<SceneObject*> all = roots();
  for (auto root = all.rbegin(); root != all.rend(); ++root) {
    if (includeKept || !(*root)->m_keptAcrossScenes) DestroyImmediate(*root);
  }
}

void World::ReleaseChildren(SceneObject* staging) {
  std::vector<Component*> affected;
  for (SceneObject* child : staging->children()) {
    SceneObject::Roots().push_back(child->LeaveParent());
    // Leaving the parent can change the world pose, so matrices cached under it must go.
    child->transform()->MarkChanged();
    child->UpdateActivityFlags(affected);
  }
  // Runs only after each child has become a root with its flags updated, so a component that wakes
  // finds the others already in place.
  for (Component* component : affected) component->SyncWithObject();
}

}  // namespace hueloom
