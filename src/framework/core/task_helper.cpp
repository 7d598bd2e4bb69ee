/*
 * Forwards work to the job pool or to MainLoop; an empty action stops here, before it could make
 * MainLoop create its dispatcher.
 */
#include "framework/core/task_helper.h"

#include "engine/core/jobs.h"
#include "framework/core/main_loop.h"

namespace hueloom {

void TaskHelper::DispatchThread(Action action) {
  if (action) Jobs::Run(std::move(action));
}

void TaskHelper::DispatchMainQueue(Action action) {
  if (action) MainLoop::DispatchMainQueue(std::move(action));
}

}  // namespace hueloom
