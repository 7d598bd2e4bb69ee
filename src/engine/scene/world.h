#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace hueloom {

// Everything that is in the loaded scenes. Main thread only.
struct World {
  static std::vector<SceneObject*> roots();

  // The first active object of this name, or at this path of names, starting at any depth.
  static SceneObject* Find(std::string_view path);

  // The first component, or all, of a class or interface on active objects.
  template <class T>
  static T* FindComponent() {
    for (const SceneObject* root : roots()) {
      if (!root->activeSelf()) continue;
      if (T* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  static std::vector<T*> FindComponents() {
    std::vector<T*> found;
    for (const SceneObject* root : roots()) {
      if (root->activeSelf()) root->CollectDeep(found, false);
    }
    return found;
  }

  // The object's whole tree survives the loading of a single scene.
  static void KeepAcrossScenes(SceneObject* object);

  static int objectCount();

  // Called by the engine.
  static void Schedule(Component* component);
  // A component scheduled once this frame's updates have begun has its next update in the next frame, and
  // asks for it: only there can it ask for more.
  static void RunFirstFrameHooks();
  static void RunUpdates();
  static void RunLateUpdates();
  static void EndFrame();
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();
  static void DestroyRoots(bool includeKept);
  // Makes roots of the children of an inactive object, and only then wakes them.
  static void ReleaseChildren(SceneObject* staging);

 private:
  template <class Hook>
  static void Broadcast(Hook hook);
};

}  // namespace hueloom
