#pragma once

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/core/object.h"

namespace hueloom {

// Base of a plain process-wide manager: `class ShowProxy : public Singleton<ShowProxy>`. T needs a public
// default constructor. The instance is never destroyed. Both accessors work on any thread; OnInit may use
// them too, while other threads see the instance only once OnInit has returned.
template <class T>
class Singleton : public Object {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T* Instance() {
    if (T* const existing = InstanceNotAutoCreate()) return existing;
    const std::lock_guard lock(s_creationLock);
    if (!s_instance.load(std::memory_order_acquire)) Create();
    return s_instance.load(std::memory_order_acquire);
  }

  static T* InstanceNotAutoCreate() {
    T* const published = s_instance.load(std::memory_order_acquire);
    return published ? published : s_initialising;
  }

  // Runs OnInit unless it has run, which Instance() sees to.
  void Init() {
    if (m_isSingletonInit) return;
    m_isSingletonInit = true;
    OnInit();
  }

 protected:
  Singleton() = default;

  virtual void OnInit() {}

 private:
  static void Create() {
    // An OnInit that throws still leaves its instance in place, so that it never runs twice.
    struct Publisher {
      ~Publisher() { s_instance.store(std::exchange(s_initialising, nullptr), std::memory_order_release); }
    } publisher;
    s_initialising = new T();
    static_cast<Singleton*>(s_initialising)->Init();
  }

  static inline std::atomic<T*> s_instance = nullptr;
  static inline thread_local T* s_initialising = nullptr;
  static inline std::mutex s_creationLock;

  bool m_isSingletonInit = false;
};

}  // namespace hueloom
