#pragma once

#include "engine/core/bind.h"

namespace hueloom {

// The way between the main thread and the workers. Any thread; empty actions are ignored.
struct TaskHelper {
  // Runs the action on a pool thread, where it must not touch scene objects, settings or saved data.
  static void DispatchThread(Action action);
  // Runs the action on the main thread, in MainLoop's next pass.
  static void DispatchMainQueue(Action action);
};

}  // namespace hueloom
