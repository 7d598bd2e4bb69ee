// The part of DataHelper that hands changed rewards to the cloud.

#include "app/data/data_helper.h"

namespace hueloom {

void DataHelper::OnAchievementDataChanged_ASD(const AchievementRecords& deltaData) {
  if (deltaData.empty()) return;
  // TODO(wire): ASDataSync::UploadAchievement(deltaData)
}

// TODO(wire): the upload of the inventory.
void DataHelper::OnInventoryDataChanged_ASD() {}

}  // namespace hueloom
