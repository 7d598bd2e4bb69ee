#pragma once

#include <set>
#include <string>

#include "engine/core/ref.h"
#include "rewards/achievements/achievement_types.h"

namespace hueloom {

class AchievementProxy;
struct ChunkCompletedFinishArgs;
struct PJigsawCompletedArgs;
struct PJigsawInitFinishArgs;
struct PropCountChangedArgs;

// What each achievement counts: turns the game's events into changes of the proxy's counters. It is a part of
// that proxy.
class AchievementCounting : public Object {
 public:
  explicit AchievementCounting(AchievementProxy& proxy) : m_proxy(proxy) {}

  void Subscribe();
  // Raises the picture counters to what the player has finished, without announcing anything.
  void CorrectDataByLocalPicData();

  // There was no save: once the data is ready, the counters are rebuilt from the player's pictures.
  bool needAdaptData = false;

 private:
  void OnDataInitFinish();
  void CheckAdaptPlayerData();
  void OnPropCountChanged(const PropCountChangedArgs& args);
  void OnPuzzleStarted(const PJigsawInitFinishArgs& args);
  void OnPiecePlaced(const ChunkCompletedFinishArgs& args);
  void OnPuzzleCompleted(const PJigsawCompletedArgs& args);
  // Moves a counter of the Common group, up or down, to a count that is kept elsewhere.
  void Follow(int smallCategory, int count);
  void ExtendStreak(AchievementResult streak);
  void DropBrokenStreaks();
  int DaysSinceExtended(AchievementResult streak) const;

  AchievementProxy& m_proxy;
  // The open puzzle, once a piece was placed with the numbers showing; once a plain piece went before a
  // glowing one.
  std::set<std::string> ignoreList_hideNumber;
  std::set<std::string> ignoreList_before;
};

}  // namespace hueloom
