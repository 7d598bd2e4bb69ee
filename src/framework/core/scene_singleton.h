#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace hueloom {

// Base of a manager that lives on a scene object, to get updates or host routines:
// `class TimeManager : public SceneSingleton<TimeManager>`. T needs a public default constructor, and calls
// the base when it overrides OnWake or OnDestroy. Main thread only.
template <class T>
class SceneSingleton : public Component {
 public:
  // Finds or creates the manager. Null for good once any T has been destroyed, as happens at shutdown.
  static T* Instance() {
    if (s_instance || s_isDestroyed) return InstanceNotAutoCreate();
    SceneSingleton* manager = World::FindComponent<T>();
    if (!manager) manager = SceneObject::Create("[" + ShortTypeName(typeid(T)) + "]")->AddComponent<T>();
    manager->Register();
    return InstanceNotAutoCreate();
  }

  static T* InstanceNotAutoCreate() { return static_cast<T*>(s_instance); }

  // Runs OnInit unless it has run, which Instance() sees to.
  void Init() {
    if (m_isSingletonInit) return;
    m_isSingletonInit = true;
    if (ShouldAutoMarkDontDestroyOnLoad()) World::KeepAcrossScenes(sceneObject());
    OnInit();
  }

 protected:
  ~SceneSingleton() override {
    if (s_instance == this) s_instance = nullptr;
  }

  void OnWake() override { Register(); }
  void OnDestroy() override {
    s_isDestroyed = true;
    s_instance = nullptr;
  }

  virtual void OnInit() {}
  virtual bool ShouldAutoMarkDontDestroyOnLoad() const { return true; }

 private:
  void Register() {
    if (s_instance || s_isDestroyed) return;
    s_instance = this;
    Init();
  }

  static inline SceneSingleton* s_instance = nullptr;
  static inline bool s_isDestroyed = false;

  bool m_isSingletonInit = false;
};

}  // namespace hueloom
