#pragma once

#include <cstddef>
#include <vector>

namespace hueloom::test {

// What the engine hands the driver and what it has it let go, counted at the GL entry points themselves while
// a DriverCalls lives: what the engine alone decides, whatever the machine's load. One at a time, on the main
// thread.
class DriverCalls {
 public:
  // A storage made, filled or deleted, in the order of the calls.
  struct Storage {
    enum class Kind { Made, Filled, Deleted };
    Kind kind;
    unsigned name;
    int level = 0;
    int width = 0;
    int height = 0;
    // Flushes before it, all told.
    size_t flushesBefore = 0;
  };

  DriverCalls();
  DriverCalls(const DriverCalls&) = delete;
  DriverCalls& operator=(const DriverCalls&) = delete;
  ~DriverCalls();

  // Triangles drawn, all told.
  size_t triangles = 0;
  // The most triangles drawn between two flushes (or finishes), as the driver holds them sorted until then.
  size_t mostTrianglesUnflushed = 0;
  size_t flushes = 0;
  // Clears that reach the colour buffer.
  size_t colourClears = 0;
  // Times the compiler was let go, and the heap handed back after it.
  size_t compilerReleases = 0;
  size_t heapTrims = 0;
  std::vector<Storage> storages;

  // The deletion of that storage, or null.
  const Storage* Deleted(unsigned name) const;

  // Begins every count again.
  void Clear();

 private:
  friend struct DriverCallsAccess;
  size_t m_unflushed = 0;
};

}  // namespace hueloom::test
