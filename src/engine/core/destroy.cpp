/*
 * Ends objects in two stages: FlushDestroyed first runs DestroyNow on what Destroy queued, then
 * frees what FreeAtEndOfFrame was given. DestroyImmediate runs DestroyNow at once.
 */
#include "engine/core/destroy.h"

#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/ref.h"

namespace hueloom {
namespace {

struct Queues {
  std::vector<Ref<Destroyable>> doomed;
  std::vector<std::unique_ptr<Destroyable>> destroyed;
};

}  // namespace

void Destroyable::FreeAtEndOfFrame(std::unique_ptr<Destroyable> object) {
  Immortal<Queues>().destroyed.push_back(std::move(object));
}

void Destroy(Destroyable* object) {
  if (object) Immortal<Queues>().doomed.emplace_back(object);
}

void DestroyImmediate(Destroyable* object) {
  if (object && !object->isDestroyed()) object->DestroyNow();
}

void FlushDestroyed() {
  Queues& queues = Immortal<Queues>();
  // Last hooks and destructors may destroy more.
  while (!queues.doomed.empty() || !queues.destroyed.empty()) {
    // The queue is emptied before the loop, so a hook that calls Destroy adds to a new list, not
    // to the one being walked.
    for (const Ref<Destroyable>& object : std::exchange(queues.doomed, {})) DestroyImmediate(object);
    std::exchange(queues.destroyed, {}).clear();
  }
}

}  // namespace hueloom
