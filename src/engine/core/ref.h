#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/object.h"

namespace hueloom {

[[noreturn]] void ThrowNullRef();

// A weak handle: converts to and from T*, and reads as null once its object is destroyed.
// T is an Object, or an interface that an Object implements; it may be incomplete where a Ref is declared.
// Going through a null Ref throws, which ends the running hook with a logged error instead of a crash.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) : m_object(object) {
    if (!object) return;
    if constexpr (std::is_base_of_v<Object, U>) {
      m_liveness = static_cast<const Object*>(object)->liveness();
    } else {
      m_liveness = dynamic_cast<const Object&>(*object).liveness();
    }
  }

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return m_liveness.isAlive() ? m_object : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!m_liveness.isAlive()) ThrowNullRef();
    return m_object;
  }
  // Asks the cache for what get reads, ahead of a walk over many.
  void Prefetch() const { m_liveness.Prefetch(); }

 private:
  T* m_object = nullptr;
  Liveness m_liveness;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace hueloom
