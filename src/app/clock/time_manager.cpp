/*
 * Samples TimeCenter into m_curTime and announces two things: a new day and the first server time.
 * A routine resamples at each interval and compares dates, while UpdateTime feeds server time into
 * TimeCenter.
 */
#include "app/clock/time_manager.h"

#include "app/clock/time_center.h"
#include "app/events/game_response.h"
#include "app/startup/game_manager.h"
#include "app/state/global_data.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

constexpr double kCheckInterval = 1;

void EnterTomorrow(DateTime now) {
  GameManager::CheckActiveDay(now);
  const EnterTomorrowArgs args{now};
  GameResponse::Common::onEnterTomorrow.Raise(args);
  GameResponse::Common::onAfterEnterTomorrow.Raise(args);
}

}  // namespace

void TimeManager::OnInit() {
  StartTimeChecker();
}

void TimeManager::StartTimeChecker() {
  // Without this, a second start would leave two loops running.
  StopTimeChecker();
  // Sampling comes before the routine starts, so that its first lastDate is a real day and
  // start-up does not count as a day change.
  DetermineTime();
  m_coroutine_check = StartRoutine(CheckTime());
}

void TimeManager::UpdateTime(int64_t utcSeconds) {
  TimeCenter::Instance()->UpdateTime(utcSeconds);
  // Later server times only re-anchor TimeCenter, and the routine picks them up.
  if (std::exchange(m_isNetTime, true)) return;
  // Those who hear of the first server time judge the day by it.
  DetermineTime();
  const UpdateNetTimeArgs args;
  GameResponse::Common::onUpdateNetTime.Raise(args);
  GameResponse::Common::onAfterUpdateNetTime.Raise(args);
}

DateTime TimeManager::AddDateCount(int count) {
  GlobalData::SetActiveDateCount(GlobalData::activeDateCount() + count);
  DetermineTime();
  return m_curTime;
}

void TimeManager::DetermineTime() {
  m_curTime = TimeCenter::Instance()->TimeValue();
}

Routine TimeManager::CheckTime() {
  for (DateTime lastDate = GetDate();; lastDate = GetDate()) {
    // lastDate is taken before the wait, so a date change sampled by UpdateTime in the meantime is
    // still noticed. A jump from the 3rd to the 6th is announced once, for the 6th.
    co_await Seconds(kCheckInterval);
    DetermineTime();
    if (GetDate() > lastDate && m_dateList.insert(GetDate()).second) {
      // A listener that fails must not stop the clock.
      Guarded("day change", [this] { EnterTomorrow(m_curTime); });
    }
  }
}

}  // namespace hueloom
