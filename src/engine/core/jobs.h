#pragma once

#include <chrono>
#include <functional>

namespace hueloom {

// The thread pool. A job must not touch scene objects or resources; an exception that leaves it is logged.
struct Jobs {
  // Any thread. The pool starts on first use.
  static void Run(std::function<void()> job);

  // Waits until no job is queued or running; false if `limit` passed first.
  static bool WaitUntilIdle(std::chrono::milliseconds limit);

  // Finishes the queued jobs and ends the threads. A later Run starts them again.
  static void Shutdown();
};

}  // namespace hueloom
