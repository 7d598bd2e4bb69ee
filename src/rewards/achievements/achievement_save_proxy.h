#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/data/base_save_data.h"

namespace hueloom {

// The progress of one achievement, in the save file and in the cloud. Dates read "2024-3-5".
struct SubAchievementSaveProxy {
  // Sets the counter, and gives today's date to the levels that it reaches for the first time.
  void ChangeTotalFinisheRecord(int value);
  // Takes whatever another version of the same record has more of. `date` stays.
  void MergeAttribute(const SubAchievementSaveProxy& other);
  // Of two versions of a record, the one with the greater value wins.
  float CompareValue() const;

  int id = 0;
  // The counter.
  int totalFinishedRecord = 0;
  // How many levels have been claimed.
  int haveGotIndex = 0;
  // Of the last write to the counter.
  std::string date;
  // When each level was reached.
  std::vector<std::string> recordDateList;
};
BOOST_DESCRIBE_STRUCT(SubAchievementSaveProxy, (),
                      (id, totalFinishedRecord, haveGotIndex, date, recordDateList))

using AchievementRecords = std::vector<std::shared_ptr<SubAchievementSaveProxy>>;

struct AchievementSaveProxy : BaseSaveData {
  AchievementRecords infoList;
};
BOOST_DESCRIBE_STRUCT(AchievementSaveProxy, (BaseSaveData), (infoList))

}  // namespace hueloom
