/*
 * Reads, sets and shows achievements through the running game's `DataManager`, so a game has to be
 * up before any helper is called. Reading and setting go to the save data by id, while
 * `OpenAchievements` taps its way through the real screens and ends once the panel is up.
 */
#pragma once

#include "app/startup/data_manager.h"
#include "rewards/achievements/achievement_proxy.h"
#include "support/wand_test.h"

// The running game's achievements, by id.
namespace hueloom::test {

inline AchievementProxy& Achievements() {
  return *DataManager::Instance()->achievementProxy();
}

inline int Counter(int id) {
  // An id without a record reads as 0, the same as one with no progress.
  const auto record = Achievements().GetSaveDataById(id);
  return record ? record->totalFinishedRecord : 0;
}

inline int Claimed(int id) {
  const auto record = Achievements().GetSaveDataById(id);
  return record ? record->haveGotIndex : 0;
}

// Without announcing or paying anything.
inline void SetProgress(int id, int counter, int claimed = 0) {
  const auto [big, small] = AchievementTable::GetAchievementTypeById(id);
  Achievements().SetAchievementData(big, small, counter);
  // Looked up after the counter is set. If there is still no record, `claimed` is dropped
  // silently.
  if (const auto record = Achievements().GetSaveDataById(id)) record->haveGotIndex = claimed;
}

// From the main view.
inline void OpenAchievements() {
  TapNode("menu_mine");
  RunSeconds(1);
  TapNode("AchBtn");
  UntilWindow("Panel_Achievement");
}

}  // namespace hueloom::test
