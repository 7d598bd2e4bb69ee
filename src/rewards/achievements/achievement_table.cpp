/*
 * Expands two compact static lists into rows, one per level, that hold what each achievement
 * needs, pays and says. FillConfig puts the rows into a map keyed by id, and the lookups by id,
 * group or level read that map, so they find no rows until it has run. Group and number fold into
 * an id and back by plain arithmetic, without the map. GetDescribe works from a single row, but
 * asks the picture catalogue for a name when the achievement belongs to a picture class.
 */
#include "rewards/achievements/achievement_table.h"

#include "net/catalogue/net_data_helper.h"
#include "net/catalogue/picture_class.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

using enum AchievementCategroy;
using enum AchievementCategory_Common::Value;
using enum AchievementCategory_Extra::Value;
using enum AchievementCategory_Challenge::Value;
using enum AchievementCategory_Fun::Value;

// Numbers must stay below this. Group 1 with number 3 is 103, but number 100 would read back as
// group 2, number 0.
constexpr int kIdsPerGroup = 100;

// `needCounts` and `wands` run in parallel, one entry per level, with the counts rising.
// FillConfig reads the wands with `at`, which throws when that list is the shorter one.
struct Definition {
  AchievementCategroy group;
  int number;
  const char* titleKey;
  const char* describeKey;
  std::vector<int> needCounts;
  std::vector<int> wands;
};

// clang-format off
const Definition kDefinitions[] = {
    {Common, KeepLoginApp, "Daily Dedication", "Complete 1 puzzle per day for 7 days", {7}, {1}},
    {Common, ActiveDay, "Jigsaw Enthusiast", "Return to app for {0} days",
     {3, 7, 15, 30, 60, 100, 200, 365, 500, 600}, {1, 1, 2, 2, 3, 3, 3, 3, 5, 5}},
    {Common, FinishedPic_Total, "Puzzle Connoisseur", "Complete {0} puzzles",
     {1, 3, 5, 10, 30, 50, 100, 200, 500, 1000}, {1, 1, 2, 2, 3, 3, 3, 3, 5, 5}},
    {Extra, GetHint, "Wand Hunter", "Get 5 wands", {5}, {1}},
    {Extra, UseHint, "Savvy Solver", "Use 10 wands", {10}, {1}},
    {Extra, DownOrShare, "Puzzle Promoter", "Save/Share 5 puzzles", {5}, {1}},
    {Extra, HideNumberAndPaint, "Jigsaw Master", "Complete 1 puzzle with hidden numbers", {1}, {1}},
    {Challenge, KeepLoginAppAndFinishedPic, "Puzzle Prodigy", "Complete 1 puzzle per day for 30 days",
     {30}, {3}},
    {Challenge, FinishedChunks, "Piece Dreams", "Complete {0} puzzle pieces",
     {5000, 10000, 15000}, {1, 1, 2}},
    {Fun, FinishedChunkAreas, "Graceful Flowing Light", "Complete {0} special glow pieces",
     {30, 60, 100, 200}, {1, 1, 2, 2}},
    {Fun, FinishedAllChunkAreasBefore, "Light Trails",
     "Complete all the special glow pieces first in 1 puzzle", {1}, {1}},
};
// clang-format on

// The achievements for finishing pictures of one class. The first also takes every class not listed.
constexpr struct ClassAchievement {
  AchievementCategory_Common::Value number;
  int classId;
  const char* titleKey;
} kByClass[] = {
    {FinishedPic_Irregular, 105, "Artful Asymmetry"},  {FinishedPic_Nature, 5, "Nature Explorer"},
    {FinishedPic_Animals, 2, "Wildlife Symphony"},     {FinishedPic_CharmingHouses, 107, "Cozy Abode"},
    {FinishedPic_Interiors, 92, "Domestic Bliss"},     {FinishedPic_Colors, 108, "Vibrant Colors"},
    {FinishedPic_Flowers, 11, "Bloom Bash"},           {FinishedPic_Birds, 59, "Winged Wonders"},
    {FinishedPic_Travel, 110, "Journey Puzzles"},      {FinishedPic_Places, 9, "World Tour"},
    {FinishedPic_Art, 93, "Puzzle Artistry"},          {FinishedPic_Food, 6, "Foodie Fun"},
    {FinishedPic_Objects, 112, "Still Life Splendor"}, {FinishedPic_Drawings, 109, "Artistic Journey"},
    {FinishedPic_Pets, 106, "Pet Paradise"},
};

// Class achievements share these seven steps and differ in number and title. The class id is not
// carried into the row; GetDescribe finds it again from the number.
Definition Define(const ClassAchievement& achievement) {
  return {.group = Common,
          .number = achievement.number,
          .titleKey = achievement.titleKey,
          .describeKey = "Complete {0} puzzles of {1} category",
          .needCounts = {5, 15, 30, 50, 100, 200, 300},
          .wands = {1, 1, 2, 2, 3, 3, 3}};
}

}  // namespace

std::string AchievementConfig::GetDescribe() const {
  TextArgs args{std::to_string(needCount)};
  // Numbers repeat across groups: HideNumberAndPaint is 4, and so is FinishedPic_Irregular. The
  // other groups must therefore leave before the checks below, which compare with the numbers of
  // Common.
  if (bigCategory != static_cast<int>(Common)) return LocalizeText(describeKey, args);

  // The general text speaks of puzzles in the plural, so the level that needs just one has its
  // own.
  if (category == FinishedPic_Total && needCount == 1) return LocalizeText("Complete 1 puzzle");
  // Relies on the class achievements standing at the end of their enum. A number added after them
  // would be taken for a class too, and one not in `kByClass` would be described with the first
  // entry's class.
  if (category >= FinishedPic_Irregular) {
    const PictureClass* const pictureClass =
        NetDataHelper::GetPicClassById(AchievementTable::GetNumberByCommonCategory(category));
    if (!pictureClass) return {};
    args.push_back(LocalizeText(pictureClass->name));
  }
  return LocalizeText(describeKey, args);
}

void AchievementTable::FillConfig() {
  const auto add = [this](const Definition& definition) {
    // `[]` creates the list at the first use of an id. Two definitions with the same id would run
    // together into one list, with levels that start again at 1.
    auto& rows = m_totalConfigDic[GetIdByAchievementType(definition.group, definition.number)];
    for (size_t i = 0; i < definition.needCounts.size(); ++i) {
      rows.push_back({.bigCategory = static_cast<int>(definition.group),
                      .category = definition.number,
                      .level = static_cast<int>(i) + 1,
                      .needCount = definition.needCounts[i],
                      .rewardHint = definition.wands.at(i),
                      .titleKey = definition.titleKey,
                      .describeKey = definition.describeKey});
    }
  };
  // Without this, a second call would append each level again. It also destroys the rows, and with
  // them the targets of pointers that GetConfig has handed out.
  m_totalConfigDic.clear();
  for (const Definition& definition : kDefinitions) add(definition);
  for (const ClassAchievement& achievement : kByClass) add(Define(achievement));
}

int AchievementTable::GetIdByAchievementType(AchievementCategroy bigCategory, int smallCategory) {
  return static_cast<int>(bigCategory) * kIdsPerGroup + smallCategory;
}

AchievementResult AchievementTable::GetAchievementTypeById(int id) {
  // Id 203 gives Extra and 3. There is no check against the table, so an unknown id still yields a
  // pair, perhaps with a group that has no name.
  return {static_cast<AchievementCategroy>(id / kIdsPerGroup % kIdsPerGroup), id % kIdsPerGroup};
}

int AchievementTable::GetAchievementSpriteID(AchievementCategroy bigCategory, int smallCategory) {
  // The badges are numbered through the groups in this order.
  static constexpr std::pair<AchievementCategroy, int> kGroupSizes[] = {
      {Extra, 4}, {Common, 18}, {Challenge, 2}, {Fun, 2}};
  // Counts the badges of the groups passed so far: the first of Challenge follows 4 + 18 others
  // and gets 23. Raising a size shifts the badges of the groups after it, and a number beyond its
  // group's size falls through to badge 1.
  int before = 0;
  for (const auto& [group, size] : kGroupSizes) {
    if (group == bigCategory && smallCategory >= 1 && smallCategory <= size) return before + smallCategory;
    before += size;
  }
  return 1;
}

const AchievementConfig* AchievementTable::GetConfig(int id, int index) const {
  const auto found = m_totalConfigDic.find(id);
  // Level 0 would be index -1, which is refused here along with an index past the last level.
  if (found == m_totalConfigDic.end() || index < 0 || index >= std::ssize(found->second)) return nullptr;
  return &found->second[static_cast<size_t>(index)];
}

int AchievementTable::GetTotalLevelByAchievement(AchievementCategroy bigCategory, int smallCategory) const {
  const auto found = m_totalConfigDic.find(GetIdByAchievementType(bigCategory, smallCategory));
  // `back()` needs at least one row, which holds because each definition lists at least one count.
  // Levels rise by one from 1, so the last row's level is also the total.
  return found == m_totalConfigDic.end() ? 1 : found->second.back().level;
}

std::vector<int> AchievementTable::GetCategoryList(AchievementCategroy bigCategory) const {
  std::vector<int> numbers;
  for (const auto& [id, rows] : m_totalConfigDic) {
    // The number is recovered from the key. Keys ascend in a map, so the numbers of a group come
    // out ascending too.
    const AchievementResult type = GetAchievementTypeById(id);
    if (type.bigCategory == bigCategory) numbers.push_back(type.smallCategory);
  }
  return numbers;
}

AchievementCategory_Common::Value AchievementTable::GetCommonCategoryTypeByNumber(int classId) {
  for (const ClassAchievement& achievement : kByClass) {
    if (achievement.classId == classId) return achievement.number;
  }
  // A class that is not listed, such as 7, counts for FinishedPic_Irregular. The way back is not
  // its inverse then: GetNumberByCommonCategory answers 105 for that achievement.
  return kByClass[0].number;
}

int AchievementTable::GetNumberByCommonCategory(int category) {
  for (const ClassAchievement& achievement : kByClass) {
    if (achievement.number == category) return achievement.classId;
  }
  return kByClass[0].classId;
}

}  // namespace hueloom
