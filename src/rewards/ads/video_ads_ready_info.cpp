/*
 * Finds the first ready unit and counts them all: {0, 2, 1} gives readyIndex 1 and totalCount 3.
 */
#include "rewards/ads/video_ads_ready_info.h"

#include <algorithm>

namespace hueloom {

VideoAdsReadyInfo VideoAdsReadyInfo::From(const std::optional<std::vector<int>>& units) {
  if (!units) return {};
  const auto ready = std::ranges::find_if(*units, [](int state) { return state != 0; });
  // With {0, 0} the index is -1 and the count 2, so IsValid is false.
  return {.readyIndex = ready == units->end() ? -1 : static_cast<int>(ready - units->begin()),
          .totalCount = static_cast<int>(units->size())};
}

}  // namespace hueloom
