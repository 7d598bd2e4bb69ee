/*
 * Reads and changes the stored wand count, answering 0 for any other type.
 */
#include "rewards/wands/prop_save_data.h"

#include "app/data/data_helper.h"
#include "engine/core/log.h"

namespace hueloom {

int PropSaveData::GetPropCount(PropType type) const {
  if (type == PropType::Wand) return wandCount;
  Log::Error("Unknow Prop {0}", static_cast<int>(type));
  return 0;
}

int PropSaveData::AddPropCount(PropType type, int count, bool ignoreUpload, bool recordChangeTime) {
  if (type != PropType::Wand) return 0;
  wandCount += count;
  if (recordChangeTime) wandLastChangeDate = DateTime::Now();
  // Comes after the count and date are written, so that whatever it triggers finds the new values
  // in the record.
  if (!ignoreUpload) DataHelper::OnInventoryDataChanged_ASD();
  return wandCount;
}

}  // namespace hueloom
