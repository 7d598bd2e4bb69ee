#pragma once

#include "app/data/base_save_data.h"
#include "rewards/wands/prop_types.h"

namespace hueloom {

// The stored record of the player's wands.
struct PropSaveData : BaseSaveData {
  int GetPropCount(PropType type) const;
  // Answers the new count. The caller sees to it that this is not negative.
  int AddPropCount(PropType type, int count, bool ignoreUpload, bool recordChangeTime);

  DateTime lastRefreshDate;  // When the daily wands were last granted.
  int wandCount = 0;
  DateTime wandLastChangeDate;  // By the device's clock; only changes made while signed in count.
  DateTime freeWandDate;
  int adToWandCount = 0;       // Videos left in the bank.
  DateTime adToWandCheckDate;  // The start of the bank's refill period.
};
BOOST_DESCRIBE_STRUCT(PropSaveData, (BaseSaveData),
                      (lastRefreshDate, wandCount, wandLastChangeDate, freeWandDate, adToWandCount,
                       adToWandCheckDate))

}  // namespace hueloom
