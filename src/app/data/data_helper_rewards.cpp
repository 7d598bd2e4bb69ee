// The part of DataHelper that faces the achievements and the cloud.

#include "app/data/data_helper.h"

// TODO(wire): forward data_helper.h's achievement and cloud operations.
namespace hueloom {

int DataHelper::CheckAllAchievementHaveRewardToGet() {
  return 0;
}

void DataHelper::OnInventoryDataChanged_ASD() {}

}  // namespace hueloom
