/*
 * Compares the filled achievement table with a written-out list of all 26 achievements, and checks
 * the mapping between picture classes and achievement numbers. The first test walks groups,
 * numbers and levels, turns each achievement into one line of text and compares the two lists
 * whole, so a wrong order or an extra row fails as well. The lookups need FillConfig first,
 * whereas the class mapping is static and works without a table.
 */
#include "rewards/achievements/achievement_table.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace hueloom {
namespace {

using enum AchievementCategroy;

TEST(AchievementTable, HoldsEveryLevelOfAll26) {
  const std::string byClass = "|Complete {0} puzzles of {1} category|5 15 30 50 100 200 300|1 1 2 2 3 3 3";
  // Id, badge, title, description, targets, wands.
  const std::vector<std::string> expected = {
      "101|5|Daily Dedication|Complete 1 puzzle per day for 7 days|7|1",
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row, split for width.
      "102|6|Jigsaw Enthusiast|Return to app for {0} days|3 7 15 30 60 100 200 365 500 600|1 1 2 2 3 3 3 3 5 "
      "5",
      "103|7|Puzzle Connoisseur|Complete {0} puzzles|1 3 5 10 30 50 100 200 500 1000|1 1 2 2 3 3 3 3 5 5",
      "104|8|Artful Asymmetry" + byClass,
      "105|9|Nature Explorer" + byClass,
      "106|10|Wildlife Symphony" + byClass,
      "107|11|Cozy Abode" + byClass,
      "108|12|Domestic Bliss" + byClass,
      "109|13|Vibrant Colors" + byClass,
      "110|14|Bloom Bash" + byClass,
      "111|15|Winged Wonders" + byClass,
      "112|16|Journey Puzzles" + byClass,
      "113|17|World Tour" + byClass,
      "114|18|Puzzle Artistry" + byClass,
      "115|19|Foodie Fun" + byClass,
      "116|20|Still Life Splendor" + byClass,
      "117|21|Artistic Journey" + byClass,
      "118|22|Pet Paradise" + byClass,
      "201|1|Wand Hunter|Get 5 wands|5|1",
      "202|2|Savvy Solver|Use 10 wands|10|1",
      "203|3|Puzzle Promoter|Save/Share 5 puzzles|5|1",
      "204|4|Jigsaw Master|Complete 1 puzzle with hidden numbers|1|1",
      "301|23|Puzzle Prodigy|Complete 1 puzzle per day for 30 days|30|3",
      "302|24|Piece Dreams|Complete {0} puzzle pieces|5000 10000 15000|1 1 2",
      "401|25|Graceful Flowing Light|Complete {0} special glow pieces|30 60 100 200|1 1 2 2",
      "402|26|Light Trails|Complete all the special glow pieces first in 1 puzzle|1|1",
  };

  AchievementTable table;
  table.FillConfig();
  std::vector<std::string> actual;
  for (const AchievementCategroy group : {Common, Extra, Challenge, Fun}) {
    for (const int number : table.GetCategoryList(group)) {
      const int id = table.GetIdByAchievementType(group, number);
      std::vector<int> targets;
      std::vector<int> wands;
      // The walk ends at the first level not found, so a gap shows up as too few targets against
      // the total below.
      for (int index = 0; const AchievementConfig* row = table.GetConfig(id, index); ++index) {
        EXPECT_EQ(row->level, index + 1);
        targets.push_back(row->needCount);
        wands.push_back(row->rewardHint);
      }
      EXPECT_EQ(table.GetTotalLevelByAchievement(group, number), std::ssize(targets));
      // Title and description are compared for the first level only.
      const AchievementConfig& first = *table.GetConfig(id, 0);
      actual.push_back(fmt::format("{}|{}|{}|{}|{}|{}", id, table.GetAchievementSpriteID(group, number),
                                   first.titleKey, first.describeKey, fmt::join(targets, " "),
                                   fmt::join(wands, " ")));
    }
  }
  EXPECT_EQ(actual, expected);

  EXPECT_FALSE(table.GetConfig(199, 0));
  EXPECT_FALSE(table.GetConfig(102, -1));
  // Unknown achievements give 1 instead of an error, both as level count and as badge; 1 is also
  // the real badge of 201.
  EXPECT_EQ(table.GetTotalLevelByAchievement(Extra, 9), 1);
  EXPECT_EQ(table.GetAchievementSpriteID(Fun, 3), 1);
  // 10205 is read like 205, 2 for Extra and 5 for the number. No such achievement has to exist, as
  // Extra ends at 204.
  EXPECT_EQ(table.GetAchievementTypeById(10205), (AchievementResult{Extra, 5}));
}

TEST(AchievementTable, MapsPictureClassesBothWays) {
  int number = AchievementCategory_Common::FinishedPic_Irregular;
  // The 15 classes take consecutive numbers in this order. The increment sits in the second check,
  // so both checks see the same number.
  for (const int classId : {105, 5, 2, 107, 92, 108, 11, 59, 110, 9, 93, 6, 112, 109, 106}) {
    EXPECT_EQ(AchievementTable::GetCommonCategoryTypeByNumber(classId), number);
    EXPECT_EQ(AchievementTable::GetNumberByCommonCategory(number++), classId);
  }
  // Classes outside the list fall back to 4.
  for (const int other : {3, 4, 111, 999})
    EXPECT_EQ(AchievementTable::GetCommonCategoryTypeByNumber(other), 4);
}

}  // namespace
}  // namespace hueloom
