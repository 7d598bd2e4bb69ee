#pragma once

#include <any>
#include <memory>

#include "engine/core/bind.h"

namespace hueloom {

// A std::function that can be compared, for queues that register each waiting caller once.
//   loader->Load(url, {this, &Cell::OnLoaded});   // Equal to every other callback of that object and member.
//   loader->Load(url, Bind(this, [this] { ... }));  // Equal only to its own copies.
// Calling an empty one, or one whose owner is gone, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Callee>
  requires(!std::is_same_v<Callee, Callback> && std::is_invocable_v<Callee&, Args...>)
      Callback(Callee callee) {
    if (Function call = std::move(callee)) m_call = std::make_shared<Function>(std::move(call));
  }

  template <class Owner, class Member>
  requires std::is_member_function_pointer_v<Member> Callback(Owner* owner, Member member)
      : Callback(Bind(owner, member)) {
    m_owner = static_cast<const Object*>(owner)->liveness();
    m_member = member;
    m_isMember = [member](const std::any& other) {
      return other.type() == typeid(Member) && std::any_cast<Member>(other) == member;
    };
  }

  explicit operator bool() const { return m_call != nullptr; }

  void operator()(Args... args) const {
    // The copy keeps the callee alive should it replace this callback.
    if (const std::shared_ptr<Function> call = m_call) (*call)(args...);
  }

  bool operator==(const Callback& other) const {
    return m_call == other.m_call || (m_isMember && m_owner == other.m_owner && m_isMember(other.m_member));
  }

 private:
  using Function = std::function<void(Args...)>;

  std::shared_ptr<Function> m_call;
  Liveness m_owner;
  std::any m_member;
  std::function<bool(const std::any&)> m_isMember;
};

}  // namespace hueloom
