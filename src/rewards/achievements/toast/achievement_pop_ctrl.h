#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "rewards/achievements/achievement_types.h"

namespace hueloom {

struct AchievementPopRecord {
  AchievementCategroy bigCategory{};
  int smallCategory = 0;
  int level = 0;
  // The frame in which it was made.
  int64_t ignorFrame = 0;
};

// Gathers the levels that are reached in one frame, and on the next shows one toast for them all and uploads
// their records. The highest level number gets the toast, and on a tie the first.
class AchievementPopCtrl : public SceneSingleton<AchievementPopCtrl> {
 public:
  void PopAndCheck(AchievementCategroy bigCategory, int smallCategory, int level);

 private:
  // A level that waits for its toast asks for the next frame.
  void Update() override;

  std::optional<AchievementPopRecord> record;
  std::vector<int> NeedUpdateIdList;
};

}  // namespace hueloom
