#pragma once

#include <memory>

#include "engine/core/bind.h"
#include "engine/core/routine.h"
#include "framework/core/coroutine_info.h"
#include "framework/core/scene_singleton.h"

namespace hueloom {

// The host of routines that must outlive their caller, and the common delays. Main thread only. Empty
// routines and actions are ignored. Nothing here ends with the caller: wrap actions in Bind.
class CoroutineController : public SceneSingleton<CoroutineController> {
 public:
  static RoutineHandle DoCoroutine(Routine routine);
  // Not started yet; null for an empty routine.
  static std::shared_ptr<CoroutineInfo> CreateCoroutine(Routine routine);

  // Game time, which stands still while the app is paused, unless `realtime`.
  static RoutineHandle DelayDoAction(float delay, Action action);
  static RoutineHandle DelayDoAction(float delay, bool realtime, Action action);
  static RoutineHandle DelayDoActionNextFrame(Action action);
  // With a count of 0 or less the action runs inside the call.
  static RoutineHandle DelayDoActionOnMultiFrame(int frameCount, Action action);
};

}  // namespace hueloom
