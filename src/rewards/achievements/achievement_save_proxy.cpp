/*
 * Keeps one achievement's record up to date and combines two versions of it. A new counter value
 * stamps the day and dates the levels it reaches, a merge takes the larger numbers, and
 * CompareValue reduces a version to one score.
 */
#include "rewards/achievements/achievement_save_proxy.h"

#include <algorithm>

#include "app/data/data_helper.h"
#include "framework/util/parse_helper.h"
#include "rewards/achievements/achievement_table.h"

namespace hueloom {
namespace {

// More than any counter, so that a claim always outranks progress.
constexpr int64_t kClaimWeight = 1'000'000;

bool IsDayStreak(int id) {
  const AchievementResult type = AchievementTable::GetAchievementTypeById(id);
  return type == AchievementResult{AchievementCategroy::Common, AchievementCategory_Common::KeepLoginApp} ||
         type == AchievementResult{AchievementCategroy::Challenge,
                                   AchievementCategory_Challenge::KeepLoginAppAndFinishedPic};
}

}  // namespace

void SubAchievementSaveProxy::ChangeTotalFinisheRecord(int value) {
  totalFinishedRecord = value;
  date = ParseHelper::ParseDateTimeToString(DataHelper::GetTime());
  // Dates are added but not taken away, so a lower counter keeps those it has. A jump from 2 to 15
  // active days reaches three levels and adds the same date three times.
  const int level = DataHelper::GetAchievementLevelWithDlyData(id, value);
  while (std::ssize(recordDateList) < level) recordDateList.push_back(date);
}

void SubAchievementSaveProxy::MergeAttribute(const SubAchievementSaveProxy& other) {
  if (other.id != id) return;
  totalFinishedRecord = std::max(totalFinishedRecord, other.totalFinishedRecord);
  haveGotIndex = std::max(haveGotIndex, other.haveGotIndex);
  // With 2 dates here and 4 there, the third and fourth are copied; the first two stay.
  for (size_t i = recordDateList.size(); i < other.recordDateList.size(); ++i) {
    recordDateList.push_back(other.recordDateList[i]);
  }
}

float SubAchievementSaveProxy::CompareValue() const {
  // A streak falls back to nothing, so a longer one elsewhere may just be an older one.
  if (IsDayStreak(id)) return static_cast<float>(haveGotIndex);
  // Ten claims and a counter of 1000 give 10,001,000. A float is exact up to 16,777,216, so
  // neighbouring counters still differ.
  return static_cast<float>(totalFinishedRecord + haveGotIndex * kClaimWeight);
}

}  // namespace hueloom
