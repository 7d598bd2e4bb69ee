// The part of DataHelper that faces the wands, the house videos and the achievements.

#include "app/data/data_helper.h"
#include "app/startup/data_manager.h"

// TODO(wire): the rewards' owner turns these into forwards and adds the rest of data_helper.h's wand, video,
// achievement and cloud operations, adjusting their types there.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace hueloom {

int DataHelper::GetPropCount(PropType pt) {
  return 0;
}

int DataHelper::GetAdToWandCount() {
  return 0;
}

int DataHelper::GetPropCount_Show(PropType pt) {
  return 0;
}

bool DataHelper::HasReadyInnerVideo() {
  return false;
}

int DataHelper::CheckAllAchievementHaveRewardToGet() {
  return 0;
}

}  // namespace hueloom
