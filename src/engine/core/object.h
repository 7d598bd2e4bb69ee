#pragma once

#include <atomic>
#include <memory>

namespace hueloom {

// Tells whether an object still exists, and outlasts it. Any thread may copy or ask one.
class Liveness {
 public:
  Liveness() = default;

  bool isAlive() const { return m_alive && m_alive->load(std::memory_order_acquire); }
  // True once an object that was watched is gone; false when none ever was.
  bool hasExpired() const { return m_alive && !isAlive(); }
  bool operator==(const Liveness&) const = default;
  // Asks the cache for what isAlive reads, ahead of a walk over many.
  void Prefetch() const { __builtin_prefetch(m_alive.get()); }

 private:
  friend class Object;
  std::shared_ptr<std::atomic<bool>> m_alive;
};

// Base of everything that a Ref, an event listener, a tween or a routine can be tied to.
// Plain classes derive from it too, however they are owned. A copy is a new identity.
class Object {
 public:
  Object() { m_liveness.m_alive = std::make_shared<std::atomic<bool>>(true); }
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { MarkDestroyed(); }

  const Liveness& liveness() const { return m_liveness; }
  bool isDestroyed() const { return !m_liveness.isAlive(); }

 protected:
  // From here on every Ref reads null and nothing tied to this object is called.
  void MarkDestroyed() { m_liveness.m_alive->store(false, std::memory_order_release); }

 private:
  Liveness m_liveness;
};

}  // namespace hueloom
