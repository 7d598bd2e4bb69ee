#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/texture.h"

namespace hueloom {

// The storage of a large mipmapped texture is kept for a while for the next texture of the same shape, which
// spares a board opened soon after the last one allocating (and the driver clearing) 21 MB apiece. Two, for a
// board's picture and its background. Kept for good, they would sit in the gallery beside everything else.
class StorageShelf {
 public:
  struct Shape {
    int width;
    int height;
    TextureFormat format;
    bool operator==(const Shape&) const = default;
  };

  void Put(unsigned handle, const Shape& shape);

  // Deletes everything, for a storage that would otherwise stand beside it. This may run inside a draw, so
  // the driver is made to let go at the next trim.
  void Empty();

  // Deletes a storage now, and has the driver let go of it at the next trim.
  void Discard(unsigned handle);

  // Deletes what has waited too long.
  void Trim();

  // Has the driver let go now of every storage deleted so far, rather than at the next trim.
  void LetDeletedGo();

  // Nothing for a trim to do.
  bool empty() const { return m_shelf.empty() && !m_releaseDue; }

  // A texture name with storage of that shape, or 0.
  unsigned Take(const Shape& shape);

 private:
  static constexpr size_t kPlaces = 2;
  // Longer than a look at the gallery between two boards.
  static constexpr double kKeptSeconds = 4;

  struct Place {
    unsigned handle;
    Shape shape;
    double until;
  };

  // Names from a context that has gone went with it.
  void Forget();

  std::vector<Place> m_shelf;
  unsigned m_context = 0;
  bool m_releaseDue = false;
};

}  // namespace hueloom
