#pragma once

#include "engine/scene/component.h"

namespace hueloom {

// Base of a component of which a scene holds one. Nothing creates it on demand: Instance is null until it
// has woken and again once it is destroyed.
template <class T>
class BoardSingleton : public Component {
 public:
  static T* Instance() { return m_Instance; }

 protected:
  void OnWake() override { m_Instance = static_cast<T*>(this); }

 private:
  static inline Ref<T> m_Instance;
};

}  // namespace hueloom
