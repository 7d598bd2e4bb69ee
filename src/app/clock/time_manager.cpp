#include "app/clock/time_manager.h"

#include <algorithm>
#include <cmath>

#include "app/clock/time_center.h"
#include "app/events/game_response.h"
#include "app/startup/game_manager.h"
#include "app/state/global_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

constexpr double kCheckInterval = 1;
// From this long before the day ends, the samples wake the loop whoever watches.
constexpr double kDayEndLead = 2 * kCheckInterval;
// Sums of frame steps fall a hair short of the round number of a wait.
constexpr double kTimeSlack = 1e-6;

int g_watches = 0;

double SecondsLeftToday(DateTime now) {
  return (now.date().AddDays(1) - now).totalSeconds();
}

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

ClockWatch::ClockWatch() {
  ++g_watches;
}

ClockWatch::~ClockWatch() {
  --g_watches;
}

DateTime TimeManager::GetTime() const {
  if (!m_restedUnwatched) return m_curTime;
  const double passed = std::floor((Time::time() - m_sampledAt + kTimeSlack) / kCheckInterval);
  return passed >= 1 ? m_curTime.AddSeconds(passed * kCheckInterval) : m_curTime;
}

void TimeManager::StartTimeChecker() {
  StopTimeChecker();
  DetermineTime();
  m_coroutine_check = StartRoutine(CheckTime());
  AimAtTheDayEnd();
}

void TimeManager::StopTimeChecker() {
  m_curTime = GetTime();
  m_restedUnwatched = false;
  m_coroutine_check.Stop();
  m_dayEnd.Stop();
}

void TimeManager::UpdateTime(int64_t utcSeconds) {
  TimeCenter::Instance()->UpdateTime(utcSeconds);
  if (std::exchange(m_isNetTime, true)) return;
  // Those who hear of the first server time judge the day by it.
  DetermineTime();
  AimAtTheDayEnd();
  const UpdateNetTimeArgs args;
  GameResponse::Common::onUpdateNetTime.Raise(args);
  GameResponse::Common::onAfterUpdateNetTime.Raise(args);
}

DateTime TimeManager::AddDateCount(int count) {
  GlobalData::SetActiveDateCount(GlobalData::activeDateCount() + count);
  DetermineTime();
  AimAtTheDayEnd();
  return m_curTime;
}

void TimeManager::DetermineTime() {
  m_curTime = TimeCenter::Instance()->TimeValue();
  m_sampledAt = Time::time();
  m_restedUnwatched = false;
}

// Asked as the loop goes to rest.
bool TimeManager::IsSampleWanted() {
  TimeManager* const self = InstanceNotAutoCreate();
  if (!self || g_watches > 0 || SecondsLeftToday(self->GetTime()) <= kDayEndLead) return true;
  self->m_restedUnwatched = true;
  return false;
}

void TimeManager::AimAtTheDayEnd() {
  m_dayEnd.Stop();
  if (m_coroutine_check.isRunning()) m_dayEnd = StartRoutine(WakeBeforeTheDayEnds());
}

Routine TimeManager::WakeBeforeTheDayEnds() {
  while (true) co_await RealSeconds(std::max(SecondsLeftToday(GetTime()) - kDayEndLead, kCheckInterval));
}

Routine TimeManager::CheckTime() {
  const Wait sample = WakingWhile(Seconds(kCheckInterval), &IsSampleWanted);
  for (DateTime lastDate = GetDate();; lastDate = GetDate()) {
    co_await sample;
    DetermineTime();
    if (GetDate() > lastDate && m_dateList.insert(GetDate()).second) {
      // A listener that fails must not stop the clock.
      Guarded("day change", [this] { EnterTomorrow(m_curTime); });
    }
  }
}

}  // namespace hueloom
