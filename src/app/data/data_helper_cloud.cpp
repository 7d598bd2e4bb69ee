// The part of DataHelper that hands changed rewards to the cloud.

#include "account/sync/as_data_sync.h"
#include "app/data/data_helper.h"

namespace hueloom {

void DataHelper::OnAchievementDataChanged_ASD(const AchievementRecords& deltaData) {
  if (!deltaData.empty()) ASDataSync::Instance()->UploadAchievement(deltaData);
}

void DataHelper::OnInventoryDataChanged_ASD() {
  ASDataSync::Instance()->UploadInventory();
}

}  // namespace hueloom
