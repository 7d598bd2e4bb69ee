#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "net/queue/net_load_types.h"

namespace hueloom {

// A config-API call that the game cannot do without.
struct PersistentCall {
  using Done = std::function<void(bool succeeded, NetLoadResponseType transport)>;

  std::function<void(Done)> send;
  // After a failure other than a missing network, which is tried again in 5 seconds.
  int retrySeconds = 0;
  // Begins the warning about each failure.
  std::string label;
};

// Sends the call again and again, in game time, and ends when it has succeeded.
Routine RetryUntilSuccess(PersistentCall call);

}  // namespace hueloom
