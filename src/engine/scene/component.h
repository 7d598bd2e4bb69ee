#pragma once

#include <string>

#include "engine/core/bind.h"
#include "engine/core/destroy.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace hueloom {

class UiComponent;

// Behaviour on a scene object, which owns it. Made by SceneObject::AddComponent; the constructor runs before
// the component has its object, so set-up belongs in OnWake. Main thread only.
class Component : public Destroyable {
 public:
  SceneObject* sceneObject() const { return m_sceneObject; }
  Transform* transform() const { return m_sceneObject->transform(); }
  const std::string& name() const { return m_sceneObject->name(); }

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return m_enabled && m_sceneObject->activeInHierarchy(); }

  template <class T>
  T* GetComponent() const {
    return m_sceneObject->GetComponent<T>();
  }
  template <class T>
  T* GetComponentInParent() const {
    return m_sceneObject->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return m_sceneObject->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return m_sceneObject->GetComponentsInChildren<T>(includeInactive);
  }

  // This component as one that lives below a canvas, or null: cheaper than a cast where every component of a
  // tree is asked.
  virtual UiComponent* AsUiComponent() { return nullptr; }

  // The routine also stops when the scene object is deactivated; on an inactive one it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // Once, as soon as the object is active, even if the component is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  // Only for a component that has woken. Refs into the dying tree still work here.
  virtual void OnDestroy() {}

  // These reach every woken component of an active object.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  // This object or one above it has a new parent.
  virtual void OnParentChanged() {}
  // A child was added, removed, reordered, activated or deactivated.
  virtual void OnChildrenChanged() {}

 private:
  friend class SceneObject;
  friend struct World;

  // Each frame that runs, while active and enabled. A class that does not override one is not called again.
  // They bring no frames: a component that animates in them asks `Frames` for the next one.
  virtual void Update() { m_wantsUpdate = false; }
  virtual void LateUpdate() { m_wantsLateUpdate = false; }

  void DestroyNow() final;
  void SyncWithObject();
  void Disable();
  void RunLastHooks();
  template <class Hook>
  void Call(Hook hook);

  SceneObject* m_sceneObject = nullptr;
  bool m_enabled = true;
  bool m_awake = false;
  bool m_running = false;  // Between OnEnable and OnDisable.
  bool m_started = false;
  bool m_dying = false;
  bool m_hostsRoutines = false;
  bool m_scheduled = false;
  bool m_wantsUpdate = true;
  bool m_wantsLateUpdate = true;
};

}  // namespace hueloom
