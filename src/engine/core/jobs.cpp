/*
 * Runs jobs on a small pool of threads that share one queue under one mutex. Run queues a job and
 * starts the threads when there are none; each finished job wakes the frame loop. Shutdown lets
 * the workers empty the queue, then joins them.
 */
#include "engine/core/jobs.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

struct Pool {
  std::mutex mutex;
  std::condition_variable workArrived;
  std::condition_variable becameIdle;
  std::deque<std::function<void()>> queue;
  std::vector<std::thread> threads;
  // Jobs queued or running, so an empty queue alone does not count as idle.
  int unfinished = 0;
  bool stopping = false;
};

void Work(Pool& pool) {
  std::unique_lock lock(pool.mutex);
  while (true) {
    pool.workArrived.wait(lock, [&pool] { return pool.stopping || !pool.queue.empty(); });
    if (pool.queue.empty()) return;
    std::function<void()> job = std::move(pool.queue.front());
    pool.queue.pop_front();

    lock.unlock();
    Guarded("worker job", job);
    // Frees what the job captured while the mutex is free, so a destructor there may call Run
    // without a deadlock.
    job = nullptr;
    lock.lock();

    if (--pool.unfinished == 0) pool.becameIdle.notify_all();
    // Whatever it made is taken up by a frame.
    Frames::Wake();
  }
}

}  // namespace

void Jobs::Run(std::function<void()> job) {
  Pool& pool = Immortal<Pool>();
  const std::lock_guard lock(pool.mutex);
  if (pool.threads.empty() && !pool.stopping) {
    // 6 hardware threads give 3 workers and 16 give 4; an unknown count, reported as 0, gives 2.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
    for (unsigned i = 0; i < count; ++i) pool.threads.emplace_back(Work, std::ref(pool));
  }
  pool.queue.push_back(std::move(job));
  ++pool.unfinished;
  pool.workArrived.notify_one();
}

bool Jobs::WaitUntilIdle(std::chrono::milliseconds limit) {
  Pool& pool = Immortal<Pool>();
  std::unique_lock lock(pool.mutex);
  return pool.becameIdle.wait_for(lock, limit, [&pool] { return pool.unfinished == 0; });
}

void Jobs::Shutdown() {
  Pool& pool = Immortal<Pool>();
  std::unique_lock lock(pool.mutex);
  pool.stopping = true;
  // Taken out under the lock but joined without it, since workers need the mutex to finish. The
  // empty list lets a later Run start new threads.
  std::vector<std::thread> threads = std::exchange(pool.threads, {});
  lock.unlock();

  pool.workArrived.notify_all();
  for (std::thread& thread : threads) thread.join();

  lock.lock();
  pool.stopping = false;
}

}  // namespace hueloom
