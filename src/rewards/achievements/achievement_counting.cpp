/*
 * Listens to the game's events and turns them into changes of the proxy's counters. Some counters
 * add up single events, such as pieces placed or hints used; others are set to a count taken from
 * the finished pictures or the active days. Changes through ModifyAchievement can announce a
 * level, while SetAchievementData stays silent and serves rebuilding, correcting and resetting.
 * The two sets of picture names live from the start of a puzzle to the next start and decide
 * whether its completion earns the two extra achievements.
 */
#include "rewards/achievements/achievement_counting.h"

#include <cstdlib>

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/events/ui_bridge.h"
#include "app/state/global_data.h"
#include "engine/codec/ordered_map.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "jigsaw/pjigsaw_response.h"
#include "net/catalogue/pic_data.h"
#include "rewards/achievements/achievement_proxy.h"
#include "rewards/wands/prop_types.h"
#include "views/settings/ui_config_helper.h"

namespace hueloom {
namespace {

using enum AchievementCategroy;
using enum AchievementCategory_Common::Value;
using enum AchievementCategory_Extra::Value;
using enum AchievementCategory_Challenge::Value;
using enum AchievementCategory_Fun::Value;

// Both streaks grow when a puzzle is completed, at most once a day; opening the app does not
// extend either.
constexpr AchievementResult kWeekStreak{Common, KeepLoginApp};
constexpr AchievementResult kMonthStreak{Challenge, KeepLoginAppAndFinishedPic};

// Finished pictures by achievement of the Common group: the total, then each class that has any.
OrderedMap<int, int> CountFinishedPictures() {
  // A picture counts once for each of its classes. Three finished pictures with the classes {2,
  // 5}, {2} and no catalogue entry give a total of 3, two for class 2 and one for class 5.
  OrderedMap<int, int> counts;
  counts[FinishedPic_Total] = DataHelper::GetAllFinishPicCount();
  for (const auto& picture : DataHelper::GetAllFinishPic()) {
    const auto picData = DataHelper::GetGenericPicData(picture->picNameID);
    if (!picData) continue;
    for (const int classId : picData->GetClassIdList()) {
      ++counts[AchievementTable::GetCommonCategoryTypeByNumber(classId)];
    }
  }
  return counts;
}

int CountPiecesOfFinishedPictures() {
  size_t pieces = 0;
  for (const auto& picture : DataHelper::GetAllFinishPic()) {
    // Loads one record per finished picture. A picture without a record adds nothing, and pieces
    // in unfinished puzzles are not in the sum, so the result can be lower than the running
    // counter.
    if (const auto record = PJigsawUtil::LoadRecordData(picture->picNameID)) {
      pieces += record->finishedTiles.size();
    }
  }
  return static_cast<int>(pieces);
}

}  // namespace

void AchievementCounting::Subscribe() {
  namespace App = GameResponse::Common;
  namespace Puzzle = PJigsawResponse::Jigsaw;
  const auto countSaveOrShare = [this] { m_proxy.ModifyAchievement(Extra, DownOrShare, 1); };
  const auto followActiveDays = [this] { Follow(ActiveDay, GlobalData::activeDayCount()); };

  App::onDataInitFinish.Add(this, &AchievementCounting::OnDataInitFinish);
  GameResponse::Data::onPropCountChanged.Add(this, &AchievementCounting::OnPropCountChanged);
  App::onSavePic.Add(this, countSaveOrShare);
  App::onSharePic.Add(this, countSaveOrShare);
  Puzzle::onPJigsawInitFinish.Add(this, &AchievementCounting::OnPuzzleStarted);
  Puzzle::onPJigsawCompleted.Add(this, &AchievementCounting::OnPuzzleCompleted);
  Puzzle::onPJigsawExit.Add(this, [this] { m_proxy.WriteToFile(); });
  Puzzle::onChunkCompletedFinish.Add(this, &AchievementCounting::OnPiecePlaced);
  UIBridge::onGameMainShow.Add(this, followActiveDays);
  App::onEnterTomorrow.Add(this, [this, followActiveDays] {
    // The day counter and the streaks also have to move when midnight passes while the game is
    // running.
    followActiveDays();
    DropBrokenStreaks();
  });
  GameResponse::Data::onPlayerDataSyncFinish.Add(this, &AchievementCounting::CorrectDataByLocalPicData);
}

void AchievementCounting::OnDataInitFinish() {
  if (needAdaptData) {
    CheckAdaptPlayerData();
  } else {
    CorrectDataByLocalPicData();
  }
  DropBrokenStreaks();
}

void AchievementCounting::CheckAdaptPlayerData() {
  // Cleared first, so that a later data event takes the correcting path, which only raises
  // counters, and does not overwrite them again.
  needAdaptData = false;
  bool changed = m_proxy.SetAchievementData(Common, ActiveDay, GlobalData::activeDayCount());
  for (const auto& [category, count] : CountFinishedPictures()) {
    // With |= the setter runs for every counter; a short-circuiting || would stop storing after
    // the first change.
    changed |= m_proxy.SetAchievementData(Common, category, count);
  }
  changed |= m_proxy.SetAchievementData(Challenge, FinishedChunks, CountPiecesOfFinishedPictures());
  if (changed) m_proxy.WriteToFile();
}

void AchievementCounting::CorrectDataByLocalPicData() {
  if (!GlobalData::dataInitFinished) return;
  for (const auto& [category, count] : CountFinishedPictures()) {
    // Only raises: a counter at 12 stays there when 10 pictures are found. Nothing is written
    // here, so the new values reach the file with the next WriteToFile.
    if (m_proxy.GetAchievementRecord(Common, category) < count) {
      m_proxy.SetAchievementData(Common, category, count);
    }
  }
  // A crash just after a finish can have stored the picture and not yet the count of its pieces.
  const int pieces = CountPiecesOfFinishedPictures();
  if (m_proxy.GetAchievementRecord(Challenge, FinishedChunks) < pieces) {
    m_proxy.SetAchievementData(Challenge, FinishedChunks, pieces);
  }
}

void AchievementCounting::OnPropCountChanged(const PropCountChangedArgs& args) {
  // Going from 5 to 3 by use gives -2: nothing is gained and 2 uses are counted. A loss for
  // another reason changes neither counter.
  const int gained = args.count_new - args.count_old;
  if (gained > 0) m_proxy.ModifyAchievement(Extra, GetHint, gained);
  if (args.reason == PropChangedReason::Use) m_proxy.ModifyAchievement(Extra, UseHint, -gained);
}

void AchievementCounting::OnPuzzleStarted(const PJigsawInitFinishArgs& args) {
  ignoreList_hideNumber.clear();
  ignoreList_before.clear();
  // Stands in for the pieces placed when this puzzle was open before, as the set has just been
  // emptied.
  if (args.haveAtLeastOnePartIsNotGlow) ignoreList_before.insert(args.picNameID);
}

void AchievementCounting::OnPiecePlaced(const ChunkCompletedFinishArgs& args) {
  // Checked at each piece, since the numbers may be switched off again before the puzzle is
  // completed.
  if (UIConfigHelper::GetShowNumberSwitch()) ignoreList_hideNumber.insert(args.picNameID);
  m_proxy.ModifyAchievement(Challenge, FinishedChunks, 1);
  if (args.isTriggerGlow) m_proxy.ModifyAchievement(Fun, FinishedChunkAreas, 1);
  // A plain piece is allowed once all the glowing ones are done; before that it rules the puzzle
  // out.
  if (!args.isPartOfGlow && !args.haveFinishedAllGlow) ignoreList_before.insert(args.picNameID);
}

void AchievementCounting::OnPuzzleCompleted(const PJigsawCompletedArgs& args) {
  if (args.picNameID.empty()) return;
  // Of the levels that one puzzle reaches only one gets a toast, and on a tie this order decides.
  if (!UIConfigHelper::GetShowNumberSwitch() && !ignoreList_hideNumber.contains(args.picNameID)) {
    m_proxy.ModifyAchievement(Extra, HideNumberAndPaint, 1);
  }
  ExtendStreak(kWeekStreak);
  for (const auto& [category, count] : CountFinishedPictures()) Follow(category, count);
  if (m_proxy.ThisAchievementIsNotAllFinished(Fun, FinishedAllChunkAreasBefore) &&
      !ignoreList_before.contains(args.picNameID)) {
    m_proxy.ModifyAchievement(Fun, FinishedAllChunkAreasBefore, 1);
  }
  ExtendStreak(kMonthStreak);
  // The pieces of a launch that ended before it saved are on the record, so they count here at the latest.
  const int pieces = CountPiecesOfFinishedPictures();
  // The counter stops at the need of its last level, so the sum can stay above it for good. The
  // addition is then clamped away and passes no level.
  if (m_proxy.GetAchievementRecord(Challenge, FinishedChunks) < pieces) {
    m_proxy.ModifyAchievement(Challenge, FinishedChunks,
                              pieces - m_proxy.GetAchievementRecord(Challenge, FinishedChunks));
  }
  // With the finished picture, which is stored by now, so that a crash loses neither.
  m_proxy.WriteToFile();
}

void AchievementCounting::Follow(int smallCategory, int count) {
  // The difference goes through ModifyAchievement so that levels passed on the way are announced:
  // a record of 7 and a count of 9 add 2, and equal numbers do nothing.
  m_proxy.ModifyAchievement(Common, smallCategory,
                            count - m_proxy.GetAchievementRecord(Common, smallCategory));
}

// A streak without a record dates from the start of the calendar.
int AchievementCounting::DaysSinceExtended(AchievementResult streak) const {
  // Negative when the clock has been set back behind the stored date.
  return (DataHelper::GetTime() - m_proxy.GetDateTime(streak.bigCategory, streak.smallCategory)).days();
}

void AchievementCounting::ExtendStreak(AchievementResult streak) {
  const auto [big, small] = streak;
  // A second puzzle on the same day finds 0 days and adds nothing. Gaps are not looked at here:
  // DropBrokenStreaks has to have reset a broken streak beforehand, at the start or at the change
  // of day.
  if (m_proxy.ThisAchievementIsNotAllFinished(big, small) && DaysSinceExtended(streak) > 0) {
    m_proxy.ModifyAchievement(big, small, 1);
  }
}

void AchievementCounting::DropBrokenStreaks() {
  for (const AchievementResult streak : {kWeekStreak, kMonthStreak}) {
    const auto [big, small] = streak;
    // One day apart is still unbroken, as today's puzzle may yet come: extended on the 3rd, a
    // streak survives the 4th and is dropped on the 5th. The absolute value also drops it when the
    // clock went back two days. A streak with all its levels reached is left alone.
    if (m_proxy.ThisAchievementIsNotAllFinished(big, small) && std::abs(DaysSinceExtended(streak)) >= 2) {
      m_proxy.SetAchievementData(big, small, 0);
    }
  }
}

}  // namespace hueloom
