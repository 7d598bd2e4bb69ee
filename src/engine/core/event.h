#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/bind.h"

namespace hueloom {

// A multicast callback, for the main thread. Raise calls a snapshot of the listeners in order of
// subscription, skipping only those whose owner has been destroyed; a listener may even destroy the event.
// A listener takes all of the arguments or none.
template <class... Args>
class Event {
 public:
  // A member function or a lambda that stays subscribed until it is removed or `owner` dies.
  template <class Owner, class Callee>
  void Add(Owner* owner, Callee callee) {
    const MemberKey key = KeyOf(callee);
    Append({static_cast<const Object*>(owner)->liveness(), key, Bind(owner, std::move(callee))});
  }

  // A listener without an owner, for code that lives as long as the event does.
  template <class Callee>
  void Add(Callee callee) {
    Append({Liveness{}, MemberKey{}, Bound(Liveness{}, std::move(callee))});
  }

  // Removes every listener of `owner`.
  void Remove(const Object* owner) {
    Keep([owner](const Listener& listener) { return listener.owner != owner->liveness(); });
  }

  // Removes one member function of `owner`.
  template <class Member>
  requires std::is_member_function_pointer_v<Member>
  void Remove(const Object* owner, Member member) {
    Keep([owner, key = KeyOf(member)](const Listener& listener) {
      return listener.owner != owner->liveness() || listener.key != key;
    });
  }

  void Clear() { m_listeners.reset(); }

  bool hasListeners() const {
    if (!m_listeners) return false;
    for (const Listener& listener : *m_listeners) {
      if (!listener.owner.hasExpired()) return true;
    }
    return false;
  }

  void Raise(const Args&... args) const {
    const std::shared_ptr<const Listeners> snapshot = m_listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) (*listener.call)(args...);
  }

 private:
  using MemberKey = std::array<char, 2 * sizeof(void*)>;
  using Callback = std::function<void(const Args&...)>;

  struct Listener {
    Listener(Liveness liveness, MemberKey member, Callback callback)
        : owner(std::move(liveness)), key(member), call(std::make_shared<Callback>(std::move(callback))) {}

    Liveness owner;
    MemberKey key;
    std::shared_ptr<Callback> call;
  };
  using Listeners = std::vector<Listener>;

  template <class Callee>
  static MemberKey KeyOf([[maybe_unused]] const Callee& callee) {
    MemberKey key{};
    if constexpr (std::is_member_function_pointer_v<Callee>) std::memcpy(key.data(), &callee, sizeof callee);
    return key;
  }

  // Changes go into a new list, so that a raise in progress keeps its own.
  Listeners& Keep(const std::function<bool(const Listener&)>& wanted) {
    auto kept = std::make_shared<Listeners>();
    if (m_listeners) {
      for (const Listener& listener : *m_listeners) {
        if (!listener.owner.hasExpired() && wanted(listener)) kept->push_back(listener);
      }
    }
    m_listeners = kept;
    return *kept;
  }

  void Append(Listener listener) {
    Keep([](const Listener&) { return true; }).push_back(std::move(listener));
  }

  std::shared_ptr<const Listeners> m_listeners;
};

}  // namespace hueloom
