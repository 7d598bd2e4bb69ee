#pragma once

#include <cstdint>
#include <set>

#include "framework/core/scene_singleton.h"
#include "framework/util/date_time.h"

namespace hueloom {

// The game's "now": TimeCenter, sampled once per second of game time. It announces the change of the day and
// the first server time. Main thread only.
//
// The samples wake a loop at rest only while a clock is on screen (`ClockWatch`) or the day is about to end.
// Samples that fell due while the loop rested otherwise are passed over, and GetTime is what the last of them
// would have taken, so a reader cannot tell.
class TimeManager : public SceneSingleton<TimeManager> {
 public:
  DateTime GetTime() const;
  DateTime GetDate() const { return GetTime().date(); }
  // A server time has arrived in this run.
  bool IsNetTime() const { return m_isNetTime; }

  // Takes the time of a config-API reply. GetTime follows at the next sample, or at once for the first.
  void UpdateTime(int64_t utcSeconds);
  // For the debug options. The stored count does not move the clock.
  DateTime AddDateCount(int count);

  // The sampling runs from start-up; while it is stopped, GetTime stands still.
  void StartTimeChecker();
  void StopTimeChecker();

 private:
  void OnInit() override;
  void DetermineTime();
  static bool IsSampleWanted();
  Routine CheckTime();
  // Wakes the loop shortly before the day ends, so that the samples find the new day on time.
  Routine WakeBeforeTheDayEnds();
  void AimAtTheDayEnd();

  DateTime m_curTime;
  // The game time of the last sample, and whether a loop has rested since with nobody watching.
  double m_sampledAt = 0;
  bool m_restedUnwatched = false;
  RoutineHandle m_coroutine_check;
  RoutineHandle m_dayEnd;
  // The days that were entered in this run, so that a clock set back and forth enters each once.
  std::set<DateTime> m_dateList;
  bool m_isNetTime = false;
};

// Held by what shows the game clock on screen, for as long as it shows it.
class ClockWatch {
 public:
  ClockWatch();
  ClockWatch(const ClockWatch&) = delete;
  ClockWatch& operator=(const ClockWatch&) = delete;
  ~ClockWatch();
};

}  // namespace hueloom
