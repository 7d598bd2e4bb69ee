#pragma once

#include "engine/core/routine.h"
#include "framework/core/singleton.h"

namespace hueloom {

enum class PopRewardStatus { Wait = 0, Running = 1 };

// Times the offer of a wand for a video: when a player with few wands has made no progress in a puzzle for a
// while, it raises `onPopRewardCheckerCall`. It runs from a puzzle's first placed piece to its exit, in game
// time. Main thread only.
class PopRewardProxy : public Singleton<PopRewardProxy> {
 public:
  PopRewardStatus CurrentStatus() const { return m_status; }
  void SetCurrentStatus(PopRewardStatus status);

  // Does nothing when the remote configuration has switched the offer off.
  void StartChecker();
  void StopChecker() { SetCurrentStatus(PopRewardStatus::Wait); }
  void ResetTimer();

 private:
  void OnInit() override;
  Routine WatchIdleTime();

  PopRewardStatus m_status = PopRewardStatus::Wait;
  // The last activity, or the end of the last offer.
  double m_preRecordTime = 0;
  RoutineHandle m_routine;
};

}  // namespace hueloom
