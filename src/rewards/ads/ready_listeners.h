#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"

namespace hueloom {

// Hears whether something is ready to play. Pass `{this, &X::OnReady}` to be able to remove it again.
using ReadyListener = Callback<bool>;

// Listeners in the order in which they were added. One that was added twice is called twice.
class ReadyListeners {
 public:
  void Add(ReadyListener listener) {
    if (listener) m_listeners.push_back(std::move(listener));
  }

  // Removes one occurrence.
  void Remove(const ReadyListener& listener) {
    const auto found = std::ranges::find(m_listeners, listener);
    if (found != m_listeners.end()) m_listeners.erase(found);
  }

  bool empty() const { return m_listeners.empty(); }

  void Raise(bool ready) const {
    const std::vector<ReadyListener> snapshot = m_listeners;
    for (const ReadyListener& listener : snapshot) listener(ready);
  }

 private:
  std::vector<ReadyListener> m_listeners;
};

}  // namespace hueloom
