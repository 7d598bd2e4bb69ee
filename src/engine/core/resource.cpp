#include "engine/core/resource.h"

#include <unordered_map>

#include "engine/core/immortal.h"

namespace hueloom {
namespace {

struct Registry : std::unordered_map<const Resource*, std::unique_ptr<Resource>> {};

}  // namespace

void Resource::Register(std::unique_ptr<Resource> resource) {
  const Resource* const key = resource.get();
  Immortal<Registry>().emplace(key, std::move(resource));
}

void Resource::ForEach(const std::function<void(Resource&)>& visit) {
  for (const auto& [key, resource] : Immortal<Registry>()) visit(*resource);
}

void Resource::DestroyAll() {
  ForEach([](Resource& resource) { Destroy(&resource); });
  FlushDestroyed();
}

void Resource::DestroyNow() {
  MarkDestroyed();
  if (auto entry = Immortal<Registry>().extract(this)) FreeAtEndOfFrame(std::move(entry.mapped()));
}

}  // namespace hueloom
