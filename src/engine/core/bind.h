#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace hueloom {

using Action = std::function<void()>;

// What Bind returns; it converts to any std::function<void(...)> that its callee can serve.
template <class Callee>
class Bound {
 public:
  Bound(Liveness owner, Callee callee) : m_owner(std::move(owner)), m_callee(std::move(callee)) {}

  template <class... Args>
  requires std::is_invocable_v<Callee&, Args...> || std::is_invocable_v<Callee&>
  void operator()(Args&&... args) const {
    if (m_owner.hasExpired()) return;
    if constexpr (std::is_invocable_v<Callee&, Args...>) {
      m_callee(std::forward<Args>(args)...);
    } else {
      m_callee();
    }
  }

 private:
  Liveness m_owner;
  mutable Callee m_callee;
};

// Wraps a member function of `owner`, or a lambda, as a callback that does nothing once the owner is gone:
//   loader->Load(url, Bind(this, &Cell::OnLoaded));
//   Delay(1, Bind(this, [this] { Close(); }));
// The callee may take all of the callback's arguments or none of them. Its result is dropped.
template <class Owner, class Callee>
auto Bind(Owner* owner, Callee callee) {
  const Liveness& liveness = static_cast<const Object*>(owner)->liveness();
  if constexpr (std::is_member_function_pointer_v<Callee>) {
    return Bound(liveness, std::bind_front(callee, owner));
  } else {
    return Bound(liveness, std::move(callee));
  }
}

}  // namespace hueloom
