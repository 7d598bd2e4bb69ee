/*
 * Steps a routine from a driver coroutine, Drive, which rereads the flags between waits. Pause and
 * Stop therefore only set flags, and these take effect when the driver resumes.
 */
#include "framework/core/coroutine_info.h"

#include "framework/core/coroutine_controller.h"

namespace hueloom {

RoutineHandle CoroutineInfo::Start() {
  if (m_running) return {};
  m_callFinishEvent = true;
  m_running = true;
  return CoroutineController::DoCoroutine(Drive(shared_from_this()));
}

void CoroutineInfo::Stop(bool callFinish) {
  m_callFinishEvent = callFinish;
  m_running = false;
  m_paused = false;
}

void CoroutineInfo::ExecuteToEnd(bool callFinish) {
  // A listener may drop the last other reference, and Dispose still has to run on this object.
  const auto keepAlive = shared_from_this();
  // With m_running cleared, a suspended Drive leaves its loop when it resumes and takes no further
  // step.
  Stop(false);
  m_isExecutingToEnd = true;
  m_coroutine.RunToEnd();
  m_isExecutingToEnd = false;
  if (callFinish) onFinished.Raise();
  Dispose();
}

void CoroutineInfo::Dispose() {
  onFinished.Clear();
  m_coroutine = {};
}

Routine CoroutineInfo::Drive(std::shared_ptr<CoroutineInfo> info) {
  // A copy of its own, as Dispose can empty m_coroutine while a step is under way.
  const Routine routine = info->m_coroutine;
  while (info->m_running) {
    if (info->m_paused) {
      co_await NextFrame{};
    } else if (routine.Step()) {
      co_await routine.wait();
    } else {
      info->m_running = false;
    }
  }
  if (info->m_callFinishEvent) info->onFinished.Raise();
  info->Dispose();
}

}  // namespace hueloom
