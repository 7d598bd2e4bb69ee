#pragma once

#include <optional>
#include <vector>

namespace hueloom {

// A summary of the native side's ad units of one kind, which it lists best first.
struct VideoAdsReadyInfo {
  // From one number a unit, not 0 when that unit is ready.
  static VideoAdsReadyInfo From(const std::optional<std::vector<int>>& units);

  bool IsValid() const { return readyIndex >= 0 && totalCount > 0; }

  int readyIndex = -1;  // Of the first ready unit.
  int totalCount = 0;
};

}  // namespace hueloom
