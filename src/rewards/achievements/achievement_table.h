#pragma once

#include <map>
#include <string>
#include <vector>

#include "rewards/achievements/achievement_types.h"

namespace hueloom {

// One level of one achievement.
struct AchievementConfig {
  // In the player's language. Empty while the catalogue lacks the picture class that it names.
  std::string GetDescribe() const;

  int bigCategory = 0;
  int category = 0;
  int level = 0;
  int needCount = 0;
  // Wands.
  int rewardHint = 0;
  std::string titleKey;
  std::string describeKey;
};

// What can be achieved. Saves hold only ids and counters, so a changed table applies to old saves.
class AchievementTable {
 public:
  // Once; the rows then last as long as the table.
  void FillConfig();

  static int GetIdByAchievementType(AchievementCategroy bigCategory, int smallCategory);
  static AchievementResult GetAchievementTypeById(int id);
  // The badge's number, from 1.
  static int GetAchievementSpriteID(AchievementCategroy bigCategory, int smallCategory);

  // The row of level `index` + 1, or null.
  const AchievementConfig* GetConfig(int id, int index) const;
  // At least 1, even for an unknown achievement.
  int GetTotalLevelByAchievement(AchievementCategroy bigCategory, int smallCategory) const;
  std::vector<int> GetCategoryList(AchievementCategroy bigCategory) const;

  // The achievement that a picture class counts for, and the class that an achievement's description names.
  static AchievementCategory_Common::Value GetCommonCategoryTypeByNumber(int classId);
  static int GetNumberByCommonCategory(int category);

 protected:
  // By id, and so in the order in which they are listed; level 1 first.
  std::map<int, std::vector<AchievementConfig>> m_totalConfigDic;
};

}  // namespace hueloom
