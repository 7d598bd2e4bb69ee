#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/destroy.h"

namespace hueloom {

// A texture, mesh, material, sprite or clip. The engine owns it from Create until Destroy, or until shutdown;
// everyone else holds a Ref. Main thread only.
class Resource : public Destroyable {
 public:
  template <class T, class... Args>
  static T* Create(Args&&... args) {
    return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
  }

  // For factories of resources whose constructors are private.
  template <class T>
  static T* Adopt(std::unique_ptr<T> resource) {
    T* const adopted = resource.get();
    Register(std::move(resource));
    return adopted;
  }

  template <class T>
  static int Count() {
    int count = 0;
    ForEach([&count](Resource& resource) { count += dynamic_cast<T*>(&resource) != nullptr; });
    return count;
  }

  static void ForEach(const std::function<void(Resource&)>& visit);
  static void DestroyAll();
  // Counts resources made and destroyed: unchanged for as long as every pointer to one still names the
  // same resource, and every Ref the same thing.
  static uint64_t turnover();

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

 protected:
  // As it is destroyed: lets go of what it holds beyond its own memory (a texture's storage on the GPU, its
  // pixels), which would otherwise wait with that memory for the end of the frame. Its destructor does the
  // same for a resource that goes without being destroyed.
  virtual void ReleaseContents() {}

 private:
  static void Register(std::unique_ptr<Resource> resource);
  void DestroyNow() final;

  std::string m_name;
};

}  // namespace hueloom
