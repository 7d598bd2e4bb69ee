#pragma once

#include <cstdint>

namespace hueloom {

inline uint64_t& RevisionCounter() {
  static uint64_t last = 0;
  return last;
}

inline uint64_t& StateRevisionCounter() {
  static uint64_t last = 0;
  return last;
}

// Drawn from one counter, so that a revision also tells which mesh or texture it belongs to. A change to a
// material or a global uniform takes one too, unused.
inline uint64_t NextRevision() {
  return StateRevisionCounter() = ++RevisionCounter();
}

// A mesh's, which leaves LastStateRevision as it was.
inline uint64_t NextMeshRevision() {
  return ++RevisionCounter();
}

// Unchanged for as long as no mesh, texture, material or global uniform is changed.
inline uint64_t LastRevision() {
  return RevisionCounter();
}

// The same for all of those but meshes: what a draw reads besides its triangles.
inline uint64_t LastStateRevision() {
  return StateRevisionCounter();
}

}  // namespace hueloom
