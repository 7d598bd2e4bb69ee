/*
 * Polls a proxy once a frame until it is done, and clamps reported progress to 0..1.
 */
#include "app/data/data_proxy.h"

#include <algorithm>

namespace hueloom {

Routine DataProxy::WaitUntilDone() {
  while (!IsDone()) co_await NextFrame{};
  OnDone();
}

void DataProxy::CallLoadProgress(float progress) const {
  if (onProgressCallback) onProgressCallback(std::clamp(progress, 0.0f, 1.0f));
}

}  // namespace hueloom
