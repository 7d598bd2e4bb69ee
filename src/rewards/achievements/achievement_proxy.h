#pragma once

#include <map>

#include "app/data/vital_data_proxy.h"
#include "framework/util/date_time.h"
#include "rewards/achievements/achievement_counting.h"
#include "rewards/achievements/achievement_save_proxy.h"
#include "rewards/achievements/achievement_table.h"

namespace hueloom {

// The player's achievements: a counter for each, the levels that it reaches, and their claims. A level is
// worth its wands once it is claimed, and levels are claimed in order. The DataManager owns the proxy, and
// views reach it through DataHelper. Main thread only.
class AchievementProxy : public VitalDataProxy, public AchievementTable {
 public:
  static constexpr char fileKey[] = "__AchievementRewardData";

  AchievementProxy() : VitalDataProxy("AchievementProxy") {}

  void Init() override;
  void Load() override;
  // Does nothing before Load, so that an early save-all cannot wipe the file.
  void WriteToFile();

  // Neither of these saves. A counter stops at its last level; at 0 its record goes, claims and all.
  // True when the counter changed.
  bool SetAchievementData(AchievementCategroy bigCategory, int smallCategory, int value);
  // Also announces the levels that this reaches.
  void ModifyAchievement(AchievementCategroy bigCategory, int smallCategory, int addValue);
  // Back to no record at all.
  void ClearAchievement(AchievementCategroy bigCategory, int smallCategory) {
    ModifyAchievement(bigCategory, smallCategory, -GetAchievementRecord(bigCategory, smallCategory));
  }
  void CorrectDataByLocalPicData() { m_counting.CorrectDataByLocalPicData(); }

  // The counter, and the day of its last write (DateTime::MinValue without one).
  int GetAchievementRecord(AchievementCategroy bigCategory, int smallCategory) const;
  DateTime GetDateTime(AchievementCategroy bigCategory, int smallCategory) const;
  // How many levels the player's counter reaches, and how many `count` would.
  int GetAchievementLevelWithPlayerData(AchievementCategroy bigCategory, int smallCategory) const;
  int GetAchievementLevelWithDlyData(int id, int count) const;
  bool ThisAchievementIsNotAllFinished(AchievementCategroy bigCategory, int smallCategory) const;
  // When the level was reached, or empty.
  std::string GetAchievementRecordDate(AchievementCategroy bigCategory, int smallCategory, int level) const;

  // How many levels are claimed, and how many wait: of one achievement, and of all.
  int GetAchievementHaveGotIndex(AchievementCategroy bigCategory, int smallCategory) const;
  int GetAchievementHaveRewardToGet(AchievementCategroy bigCategory, int smallCategory) const;
  bool IsAchievementHaveRewardToGet(AchievementCategroy bigCategory, int smallCategory) const {
    return GetAchievementHaveRewardToGet(bigCategory, smallCategory) > 0;
  }
  int CheckAllAchievementHaveRewardToGet() const;
  // The level that a claim would take, or 0.
  int GetCanClaimAchievementLevel_Min(AchievementCategroy bigCategory, int smallCategory) const;
  // Claims that level, and saves both the claim and its wands. False when none waits.
  bool GetAchievementReward(AchievementCategroy bigCategory, int smallCategory);

  // The records themselves, not copies. Ids without one give null, or are skipped.
  std::shared_ptr<SubAchievementSaveProxy> GetSaveDataById(int id) const;
  AchievementRecords GetSaveDatasByIdList(const std::vector<int>& ids) const;
  // Takes what the cloud has more of, and answers what it lacks. Neither saves nor announces.
  void MergeAchievementData_ASD(const AchievementRecords& cloudRecords, bool& isLocalDataChanged,
                                AchievementRecords& needUploadDatas);

 private:
  void LoadSaveData();
  void AddRecord(const std::shared_ptr<SubAchievementSaveProxy>& record);
  SubAchievementSaveProxy* FindRecord(AchievementCategroy bigCategory, int smallCategory) const;
  void SetAchievementData_GotIndex(AchievementCategroy bigCategory, int smallCategory, int value);

  AchievementSaveProxy m_saveData;
  // The first record of each id in the save's list.
  std::map<int, std::shared_ptr<SubAchievementSaveProxy>> m_achievementInfo_dic;
  AchievementCounting m_counting{*this};
};

}  // namespace hueloom
