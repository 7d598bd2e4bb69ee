#pragma once

#include <cstdint>

namespace hueloom {

// Drawn from one counter, so that a revision also tells which mesh or texture it belongs to.
inline uint64_t NextRevision() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace hueloom
