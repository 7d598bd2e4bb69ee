#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace hueloom {

// Holds one persistent data set. Its manager creates it, calls Init and later Load, and keeps it for the
// whole process. Main thread only.
class DataProxy : public Object {
 public:
  // Subscribes to events; nothing is loaded yet.
  virtual void Init() {}
  // Starts loading. It must set `m_IsDone` in the end even when the data is missing or unreadable, because
  // start-up waits for that without a time limit.
  virtual void Load() = 0;
  virtual bool IsDone() const { return m_IsDone; }

  // `co_await proxy.WaitUntilDone()` goes on in the frame in which the proxy is done, after calling OnDone.
  Routine WaitUntilDone();

  std::function<void(float)> onProgressCallback;

 protected:
  virtual void OnDone() {}
  void CallLoadProgress(float progress) const;

  bool m_IsDone = false;
};

}  // namespace hueloom
