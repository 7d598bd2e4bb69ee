#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace hueloom {

// A routine that its owner can pause, stop or run to its end. It runs on the CoroutineController and keeps
// itself alive until it ends, which it does once. Make one with CoroutineController::CreateCoroutine.
class CoroutineInfo : public std::enable_shared_from_this<CoroutineInfo> {
 public:
  explicit CoroutineInfo(Routine routine) : m_coroutine(std::move(routine)) {}

  Event<> onFinished;

  bool isRunning() const { return m_running; }
  bool isPaused() const { return m_paused; }
  bool isExecutingToEnd() const { return m_isExecutingToEnd; }

  // Runs the first step now. The handle can be awaited; it is empty when the routine was already running.
  RoutineHandle Start();
  void Pause() { m_paused = true; }
  void Unpause() { m_paused = false; }
  // No further step runs. The finished event, if wanted, comes when the current wait is over.
  void Stop(bool callFinish);
  // Runs the remaining steps now, skipping their waits.
  void ExecuteToEnd(bool callFinish);
  // Drops the listeners and the routine.
  void Dispose();

 private:
  static Routine Drive(std::shared_ptr<CoroutineInfo> info);

  Routine m_coroutine;
  bool m_running = false;
  bool m_paused = false;
  bool m_callFinishEvent = false;
  bool m_isExecutingToEnd = false;
};

}  // namespace hueloom
