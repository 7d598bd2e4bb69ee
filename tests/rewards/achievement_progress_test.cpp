/*
 * Drives the achievement counters with the game's own events, such as finished puzzles, placed
 * pieces, saved pictures and passing days, and checks counting, claiming, rebuilding and merging.
 * An id joins group and number, so Extra 2 is 202 and Common 3 is 103. Each test has its own
 * offline ReturningPlayer; those that look at announcements create the ScriptedNative before it.
 * For a puzzle the events come in the order of play: start, pieces, completion.
 */
#include <climits>

#include "app/events/game_response.h"
#include "app/state/global_data.h"
#include "app/storage/path_define.h"
#include "engine/storage/kept_file.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_player_data_proxy.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "jigsaw/pjigsaw_response.h"
#include "support/achievement_test.h"
#include "views/settings/ui_config_helper.h"

namespace hueloom::test {
namespace {

using enum AchievementCategroy;
namespace Puzzle = PJigsawResponse::Jigsaw;

constexpr int kMinutesPerDay = 24 * 60;
// In the classes Animals and Nature, and Animals and Drawings.
const std::string kFox = "jig_autumn_fox";
const std::string kWhale = "jig_moon_whale";

void AddFinishedPicture(const std::string& name) {
  PJigsawDataManager::Instance()->playerDataProxy()->AddMyPicByASSync(
      {std::make_shared<MyPJigsawPicture>(MyPJigsawPicture{name, 1, true, "1"})});
}

std::shared_ptr<SubAchievementSaveProxy> Record(int id, int counter, int claimed,
                                                std::vector<std::string> dates = {}) {
  return std::make_shared<SubAchievementSaveProxy>(
      SubAchievementSaveProxy{id, counter, claimed, "2024-3-5", std::move(dates)});
}

TEST(AchievementProgress, CountsWandsSavesAndSharesUpToTheLastLevelAndAnnouncesItOnce) {
  ScriptedNative native;
  ReturningPlayer player({.offline = true});
  const auto addWands = [](int count, PropChangedReason reason) {
    DataHelper::AddPropCount(PropType::Wand, count, reason, false, false);
  };
  addWands(7, PropChangedReason::Editor);
  addWands(1, PropChangedReason::WatchVideo);
  addWands(-2, PropChangedReason::Use);
  addWands(-1, PropChangedReason::Editor);
  GameResponse::Common::onSavePic.Raise({});
  GameResponse::Common::onSharePic.Raise({});
  // The 7 + 1 wands gained stop at the only target, 5. Of the wands taken away just the 2 used
  // count, not the editor's 1, and a save and a share make 2.
  EXPECT_EQ(std::vector({Counter(201), Counter(202), Counter(203)}), std::vector({5, 2, 2}));
  EXPECT_EQ(native.Analytics("act_get_achievements").size(), 1u);

  // Adding INT_MAX to 2 must not overflow; the counter stops at the last target, 10.
  Achievements().ModifyAchievement(Extra, 2, INT_MAX);
  EXPECT_EQ(Counter(202), 10);
  EXPECT_FALSE(Achievements().SetAchievementData(Extra, 2, 15));
  EXPECT_FALSE(Achievements().SetAchievementData(Extra, 9, 1));
  // 10 - 11 falls below zero, and the record is then gone rather than kept with a negative
  // counter.
  Achievements().ModifyAchievement(Extra, 2, -11);
  EXPECT_FALSE(Achievements().GetSaveDataById(202));
}

TEST(AchievementProgress, HiddenNumbersAndGlowFirstMustHoldForTheWholePuzzle) {
  ReturningPlayer player({.offline = true});
  enum Piece { Glowing, LastGlowing, PlainEarly, PlainLate, WithNumbers };
  const struct {
    bool resumedWithPlainPiece;
    std::vector<Piece> pieces;
    int master;
    int trails;
  } cases[] = {
      {false, {PlainEarly, WithNumbers, LastGlowing}, 0, 0},
      {true, {Glowing, LastGlowing}, 1, 0},
      {false, {WithNumbers, LastGlowing, PlainLate}, 0, 1},
  };
  // Numbers are shown for a piece in the first and last case, so only the middle one earns 204.
  // For 402 no plain piece may come before the last glowing one: the first case has PlainEarly,
  // the second resumed with one, and in the third PlainLate comes after.
  for (const auto& puzzle : cases) {
    SetProgress(204, 0);
    SetProgress(402, 0);
    Puzzle::onPJigsawInitFinish.Raise({kFox, nullptr, puzzle.resumedWithPlainPiece});
    for (const Piece piece : puzzle.pieces) {
      UIConfigHelper::SetShowNumberSwitch(piece == WithNumbers);
      Puzzle::onChunkCompletedFinish.Raise({.picNameID = kFox,
                                            .isTriggerGlow = piece == LastGlowing,
                                            .haveFinishedAllGlow = piece == LastGlowing || piece == PlainLate,
                                            .isPartOfGlow = piece != PlainEarly && piece != PlainLate});
    }
    Puzzle::onPJigsawCompleted.Raise({kFox});
    EXPECT_EQ(Counter(204), puzzle.master) << &puzzle - cases;
    EXPECT_EQ(Counter(402), puzzle.trails) << &puzzle - cases;
  }
  // The pieces number 3 + 2 + 3 = 8, while 401 rises only on the piece that triggers the glow,
  // once per puzzle.
  EXPECT_EQ(Counter(302), 8);
  EXPECT_EQ(Counter(401), 3);
}

TEST(AchievementProgress, AStreakGrowsOnceADayBreaksOnAGapAndStaysOnceComplete) {
  SetDay(0);
  ReturningPlayer player({.offline = true});
  for (int day = 1; day <= 7; ++day) {
    Puzzle::onPJigsawCompleted.Raise({kFox});
    Puzzle::onPJigsawCompleted.Raise({kFox});
    SkipMinutes(kMinutesPerDay);
    // The check follows the change of day: a day just begun without a puzzle does not break the
    // streak, and the second puzzle of a day adds nothing.
    EXPECT_EQ(std::pair(Counter(101), Counter(301)), std::pair(day, day));
  }
  // Now a whole day has passed without a puzzle. 301 needs 30 and drops to 0, while 101 had
  // reached its 7 and stays.
  SkipMinutes(kMinutesPerDay);
  EXPECT_EQ(std::pair(Counter(101), Counter(301)), std::pair(7, 0));
  // The first day and eight changes of day make 9. That passes the targets 3 and 7, whose dates
  // lie four days apart, but not 15, so the third date is empty.
  EXPECT_EQ(Counter(102), 9);
  EXPECT_EQ(Achievements().GetAchievementRecordDate(Common, 2, 1), "2030-3-19");
  EXPECT_EQ(Achievements().GetAchievementRecordDate(Common, 2, 2), "2030-3-23");
  EXPECT_EQ(Achievements().GetAchievementRecordDate(Common, 2, 3), "");
}

TEST(AchievementProgress, ADamagedSaveIsRebuiltFromThePicturesWithoutAnnouncements) {
  InFreshProcess([] {
    ReturningPlayer player({.offline = true});
    AddFinishedPicture(kFox);
    AddFinishedPicture(kWhale);
    AddFinishedPicture("jig_unknown");
    PJigsawUtil::SaveRecordData({.picNameID = kFox, .finishedTiles = {1, 2, 3, 4}});
    const std::string path = PathDefine::GetPlayerSavePath(AchievementProxy::fileKey);
    // Closing comes first, as a later write could replace the damage. The kept copy is spoiled
    // too, or the save could be restored from it.
    player.driver.Close();
    for (const std::string& file : {path, KeptCopyPath(path)}) WriteFileSafely(file, ToBytes("damaged"));
  });

  ScriptedNative native;
  ReturningPlayer player({.offline = true});
  player.errors.Take();
  // All three pictures count for 103, but the unknown one adds to no class. Both others are
  // animals (106), and the four finished tiles give 302.
  for (const auto& [id, count] :
       std::map<int, int>{{102, 1}, {103, 3}, {104, 0}, {105, 1}, {106, 2}, {117, 1}, {302, 4}}) {
    EXPECT_EQ(Counter(id), count) << id;
  }
  EXPECT_EQ(DataHelper::CheckAllAchievementHaveRewardToGet(), 2);
  EXPECT_TRUE(native.Analytics("act_get_achievements").empty());
  EXPECT_EQ(ReadTextFile(DamagedFilePath(PathDefine::GetPlayerSavePath(AchievementProxy::fileKey))),
            "damaged");

  SetProgress(105, 9);
  SetProgress(106, 1);
  GameResponse::Data::onPlayerDataSyncFinish.Raise({});
  EXPECT_EQ(std::pair(Counter(105), Counter(106)), std::pair(9, 2)) << "a sync only raises counters";
}

TEST(AchievementProgress, AClaimPaysTheLowestWaitingLevel) {
  ReturningPlayer player({.offline = true});
  // 12 reaches the targets 1, 3, 5 and 10. Two levels are paid, so the third and fourth wait,
  // worth 2 wands each; the fifth needs 30, and a third claim fails.
  SetProgress(103, 12, 2);
  EXPECT_EQ(DataHelper::GetAchievementHaveRewardToGet(Common, 3), 2);
  EXPECT_TRUE(DataHelper::GetAchievementReward(Common, 3));
  EXPECT_EQ(std::pair(Wands(), Claimed(103)), std::pair(3 + 2, 3));
  EXPECT_TRUE(DataHelper::GetAchievementReward(Common, 3));
  EXPECT_FALSE(DataHelper::GetAchievementReward(Common, 3));
  EXPECT_FALSE(DataHelper::GetAchievementReward(Extra, 9));
  EXPECT_EQ(Wands(), 3 + 2 + 2);
}

TEST(AchievementProgress, AMergeKeepsTheBetterOfEachRecord) {
  ReturningPlayer player({.offline = true});
  bool changed = false;
  AchievementRecords upload;
  SetProgress(102, 0);
  DataHelper::MergeAchievementData_ASD({}, changed, upload);
  EXPECT_TRUE(changed) << "an empty save always takes the cloud's";

  const AchievementRecords local = {Record(103, 5, 2), Record(101, 6, 0), Record(301, 2, 0),
                                    Record(302, 9, 0), Record(105, 40, 1, {"a"})};
  DataHelper::MergeAchievementData_ASD(local, changed, upload);
  EXPECT_TRUE(upload.empty());
  DataHelper::MergeAchievementData_ASD(local, changed, upload);
  EXPECT_FALSE(changed);

  // 103 stays at 5 although the cloud has 12, and 301 at 2 against 20. 105 keeps its own count of
  // 40 but takes the cloud's 2 claims. The null entry and the unknown id 999 must do no harm.
  DataHelper::MergeAchievementData_ASD(
      {Record(103, 12, 1), Record(101, 7, 1), Record(301, 20, 0), nullptr, Record(105, 15, 2, {"b", "c"}),
       Record(401, 3, 0), Record(999, 1, 0), Record(203, INT_MAX, INT_MAX)},
      changed, upload);
  EXPECT_TRUE(changed);
  EXPECT_EQ(upload, Achievements().GetSaveDatasByIdList({103, 302}));
  const std::map<int, std::pair<int, int>> merged = {
      {103, {5, 2}}, {101, {7, 1}}, {301, {2, 0}}, {105, {40, 2}}, {401, {3, 0}}};
  for (const auto& [id, progress] : merged) EXPECT_EQ(std::pair(Counter(id), Claimed(id)), progress) << id;
  EXPECT_EQ(Achievements().GetSaveDataById(105)->recordDateList, (std::vector<std::string>{"a", "c"}));
  // One level waits in 103, where 5 reaches three levels and two are paid, and one in 105, where
  // 40 reaches three and two are paid.
  EXPECT_EQ(DataHelper::CheckAllAchievementHaveRewardToGet(), 2);
}

}  // namespace
}  // namespace hueloom::test
