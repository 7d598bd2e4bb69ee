#pragma once

#include <atomic>
#include <memory>

#include "engine/core/jobs.h"
#include "engine/core/log.h"

namespace hueloom {

// The result of a job on the thread pool, for a routine to poll. Copies share it; dropping them all lets the
// job run to its end unobserved. A job that throws is logged and leaves a default T.
template <class T>
class Pending {
 public:
  explicit Pending(std::function<T()> job) : m_state(std::make_shared<State>()) {
    Jobs::Run([state = m_state, job = std::move(job)] {
      Guarded("job", [&] { state->result = job(); });
      state->isDone = true;
    });
  }

  bool isDone() const { return m_state->isDone; }
  // Only once done.
  T& result() const { return m_state->result; }

 private:
  struct State {
    T result{};
    std::atomic<bool> isDone = false;
  };
  std::shared_ptr<State> m_state;
};

}  // namespace hueloom
