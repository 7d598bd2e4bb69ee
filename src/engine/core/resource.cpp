/*
 * Owns the registered resources in a map keyed by address; DestroyNow moves a resource's ownership
 * on to the end-of-frame release.
 */
#include "engine/core/resource.h"

#include <unordered_map>

#include "engine/core/immortal.h"

namespace hueloom {
namespace {

struct Registry : std::unordered_map<const Resource*, std::unique_ptr<Resource>> {};

uint64_t g_turnover = 0;

}  // namespace

void Resource::Register(std::unique_ptr<Resource> resource) {
  const Resource* const key = resource.get();
  ++g_turnover;
  Immortal<Registry>().emplace(key, std::move(resource));
}

void Resource::ForEach(const std::function<void(Resource&)>& visit) {
  for (const auto& [key, resource] : Immortal<Registry>()) visit(*resource);
}

void Resource::DestroyAll() {
  ForEach([](Resource& resource) { Destroy(&resource); });
  FlushDestroyed();
}

uint64_t Resource::turnover() {
  return g_turnover;
}

void Resource::DestroyNow() {
  ++g_turnover;
  // Marked first, so Refs already read null while the contents are released.
  MarkDestroyed();
  ReleaseContents();
  // Extracting keeps the object alive while its own method runs; an unregistered one is skipped.
  if (auto entry = Immortal<Registry>().extract(this)) FreeAtEndOfFrame(std::move(entry.mapped()));
}

}  // namespace hueloom
