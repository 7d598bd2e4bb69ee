#pragma once

#include <memory>

#include "engine/core/object.h"

namespace hueloom {

// An object that the engine owns and that Destroy ends: a scene object, a component or a resource.
class Destroyable : public Object {
 public:
  Destroyable() = default;
  Destroyable(const Destroyable&) = delete;
  Destroyable& operator=(const Destroyable&) = delete;

 protected:
  // Keeps the memory of a destroyed object until the frame ends, for code that is still running inside it.
  static void FreeAtEndOfFrame(std::unique_ptr<Destroyable> object);

 private:
  friend void DestroyImmediate(Destroyable* object);

  // Runs the object's last hooks, marks it destroyed and takes it from its owner.
  virtual void DestroyNow() = 0;
};

// Main thread only. Both accept null and objects that are already on their way out.
void Destroy(Destroyable* object);  // At the end of this frame.
void DestroyImmediate(Destroyable* object);

// The frame loop's last step.
void FlushDestroyed();

}  // namespace hueloom
