#pragma once

#include <cstdint>
#include <set>

#include "framework/core/scene_singleton.h"
#include "framework/util/date_time.h"

namespace hueloom {

// The game's "now": TimeCenter, sampled once per second of game time. It announces the change of the day and
// the first server time. Main thread only.
class TimeManager : public SceneSingleton<TimeManager> {
 public:
  DateTime GetTime() const { return m_curTime; }
  DateTime GetDate() const { return m_curTime.date(); }
  // A server time has arrived in this run.
  bool IsNetTime() const { return m_isNetTime; }

  // Takes the time of a config-API reply. GetTime follows at the next sample, or at once for the first.
  void UpdateTime(int64_t utcSeconds);
  // For the debug options. The stored count does not move the clock.
  DateTime AddDateCount(int count);

  // The sampling runs from start-up; while it is stopped, GetTime stands still.
  void StartTimeChecker();
  void StopTimeChecker() { m_coroutine_check.Stop(); }

 private:
  void OnInit() override;
  void DetermineTime();
  Routine CheckTime();

  DateTime m_curTime;
  RoutineHandle m_coroutine_check;
  // The days that were entered in this run, so that a clock set back and forth enters each once.
  std::set<DateTime> m_dateList;
  bool m_isNetTime = false;
};

}  // namespace hueloom
