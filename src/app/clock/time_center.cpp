#include "app/clock/time_center.h"

#include "engine/core/time.h"

namespace hueloom {

void TimeCenter::OnInit() {
  Anchor(DateTime::Now());
}

DateTime TimeCenter::TimeValue() const {
  // A wild server time ends up at one end of the calendar.
  if (mOriginalDateTime == DateTime::MinValue() || mOriginalDateTime == DateTime::MaxValue()) {
    return DateTime::Now();
  }
  return mOriginalDateTime.AddSeconds(Time::uptime() - m_anchorUptime);
}

void TimeCenter::UpdateTime(int64_t utcSeconds) {
  if (utcSeconds != 0)
    Anchor(DateTime::UnixEpoch().AddSeconds(static_cast<double>(utcSeconds)).ToLocalTime());
}

void TimeCenter::Anchor(DateTime now) {
  mOriginalDateTime = now;
  m_anchorUptime = Time::uptime();
}

}  // namespace hueloom
