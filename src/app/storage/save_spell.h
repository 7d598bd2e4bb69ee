#pragma once

#include <string>

#include "engine/core/event.h"

namespace hueloom {

// Whether the player's progress reaches the disk. Every store that saves progress tells each save here
// under a name of its own, a file's path. The first failure while all is well begins a spell of failures,
// which is raised once; the spell ends when a store that failed in it saves again. Main thread only.
struct SaveSpell {
  static void Report(const std::string& store, bool isSaved);
  static bool isFailing();

  static inline Event<> onBegun;
};

}  // namespace hueloom
