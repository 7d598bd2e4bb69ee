/*
 * Keeps deleted textures' storage for reuse, oldest first: Put adds at the back, and a third place
 * pushes out the front one. Deleting only marks a release as due, and the next Trim asks the
 * driver once for all of them. The calls that touch the shelf run Forget first, so that they never
 * work on names from a context that has gone.
 */
#include "engine/render/storage_shelf.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/device.h"
#include "engine/render/driver_needs.h"

namespace hueloom {

void StorageShelf::Put(unsigned handle, const Shape& shape) {
  Forget();
  m_shelf.push_back({handle, shape, Time::unscaledTime() + kKeptSeconds});
  if (m_shelf.size() <= kPlaces) return;
  glDeleteTextures(1, &m_shelf.front().handle);
  m_shelf.erase(m_shelf.begin());
  m_releaseDue = true;
}

void StorageShelf::Empty() {
  Forget();
  if (m_shelf.empty()) return;
  for (const Place& place : m_shelf) glDeleteTextures(1, &place.handle);
  m_shelf.clear();
  m_releaseDue = true;
}

void StorageShelf::Discard(unsigned handle) {
  Forget();
  glDeleteTextures(1, &handle);
  m_releaseDue = true;
}

void StorageShelf::Trim() {
  Forget();
  const double now = Time::unscaledTime();
  const auto expired = [now](const Place& place) { return place.until <= now; };
  for (const Place& place : m_shelf) {
    if (expired(place)) glDeleteTextures(1, &place.handle);
  }
  if (std::erase_if(m_shelf, expired) > 0) m_releaseDue = true;
  if (std::exchange(m_releaseDue, false)) DriverNeeds::ReleaseDeletedStorage();
}

void StorageShelf::LetDeletedGo() {
  Forget();
  m_releaseDue = false;
  DriverNeeds::ReleaseDeletedStorage();
}

// The name leaves the shelf here, so the caller has to delete it or Put it back.
unsigned StorageShelf::Take(const Shape& shape) {
  Forget();
  const auto found = std::ranges::find(m_shelf, shape, &Place::shape);
  if (found == m_shelf.end()) return 0;
  const unsigned handle = found->handle;
  m_shelf.erase(found);
  return handle;
}

void StorageShelf::Forget() {
  // The old names are dropped without deleting, since the same numbers may stand for other
  // textures in the new context.
  if (std::exchange(m_context, Device::contextSerial) != Device::contextSerial) {
    m_shelf.clear();
    m_releaseDue = false;
  }
}

}  // namespace hueloom
