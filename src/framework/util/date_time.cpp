/*
 * Implements a calendar on one 64-bit count of ticks since 0001-01-01. Year, month and day are
 * derived from the count on demand through std::chrono, and creation, parsing and zone conversion
 * all end in that count again. For text, ScanDate and then ScanTimeOfDay advance one shared
 * Scanner, and TryCreate decides whether the numbers they found form a date. Sums of a date and a
 * span are clamped, so results stay between 0 and kMaxTicks.
 */
#include "framework/util/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/codec/json.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01 to 1970-01-01, the day from which std::chrono counts.
constexpr int64_t kDaysBeforeEpoch = 719'162;
constexpr int64_t kEpochTicks = kDaysBeforeEpoch * TimeSpan::kTicksPerDay;
// 3,652,059 days reach from 0001-01-01 to 10000-01-01, so one tick less is the last tick of
// 9999-12-31.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

chrono::year_month_day CalendarDate(int64_t ticks) {
  // The division drops the time of day, and the subtraction moves the count to the one sys_days
  // expects: day 719,162 becomes 0, which is 1970-01-01.
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeEpoch));
}

TimeSpan ZoneOffsetAt(DateTime utc) {
  const int64_t unixSeconds = (utc.ticks() - kEpochTicks) / TimeSpan::kTicksPerSecond;
  return TimeSpan::FromSeconds(Time::UtcOffsetSeconds(unixSeconds));
}

// Reads a date text from the front. A missing number reads as -1, which no field accepts.
class Scanner {
 public:
  // Keeps only a view, so the text must outlive the scanner.
  explicit Scanner(std::string_view text) : m_rest(text) {}

  size_t remaining() const { return m_rest.size(); }

  // Consumes one character if it is among `anyOf`; otherwise the position stays, so the caller can
  // try something else.
  bool Take(std::string_view anyOf) {
    if (m_rest.empty() || anyOf.find(m_rest.front()) == std::string_view::npos) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  void SkipAll(std::string_view anyOf) {
    while (Take(anyOf)) continue;
  }

  int Number(int maxDigits) {
    int value = -1;
    for (; maxDigits > 0 && !m_rest.empty() && m_rest[0] >= '0' && m_rest[0] <= '9'; --maxDigits) {
      // The first digit replaces the -1 that stands for no number. With maxDigits 4, "2024-3"
      // gives 2024 and leaves "-3"; the limit also keeps the value from overflowing.
      value = std::max(value, 0) * 10 + (m_rest[0] - '0');
      m_rest.remove_prefix(1);
    }
    return value;
  }

  // A missing separator gives the same -1 as a missing number, so callers need only the one check
  // in TryCreate.
  int NumberAfter(std::string_view separators, int maxDigits) {
    return Take(separators) ? Number(maxDigits) : -1;
  }

 private:
  std::string_view m_rest;
};

std::optional<DateTime> ScanDate(Scanner& in) {
  constexpr std::string_view kSeparators = "-/.";
  const size_t before = in.remaining();
  const int first = in.Number(4);
  // The digits used up by the first number decide the order: "2024-3-7" uses four and starts with
  // the year, "03/07/2024" uses two and is month, day, year.
  const bool yearFirst = before - in.remaining() > 2;
  const int second = in.NumberAfter(kSeparators, 2);
  const int third = in.NumberAfter(kSeparators, 4);
  // Years are taken literally: "3/7/24" is a day in the year 24.
  return yearFirst ? DateTime::TryCreate(first, second, third) : DateTime::TryCreate(third, first, second);
}

std::optional<TimeSpan> ScanTimeOfDay(Scanner& in) {
  const int hour = in.Number(2);
  const int minute = in.NumberAfter(":", 2);
  // Seconds may be left out together with their colon, but a colon without digits gives -1 and is
  // refused.
  const int second = in.Take(":") ? in.Number(2) : 0;
  // On day 0001-01-01 the ticks are just the time of day, so TryCreate both checks the ranges and
  // does the sum.
  const auto time = DateTime::TryCreate(1, 1, 1, hour, minute, second);
  if (!time) return std::nullopt;

  int64_t fraction = 0;
  if (in.Take(".")) {
    int64_t weight = TimeSpan::kTicksPerSecond;
    // The weight shrinks with each digit: ".25" adds 2 * 1,000,000 and 5 * 100,000, which is
    // 2,500,000 ticks. From the eighth digit on the weight is 0, so further digits are consumed
    // but add nothing.
    for (int digit = in.Number(1); digit >= 0; digit = in.Number(1)) fraction += digit * (weight /= 10);
  }
  return TimeSpan(time->ticks() + fraction);
}

std::string FormatField(const DateTime& time, char letter, size_t length) {
  const auto padded = [&](int64_t value, size_t maxLength) {
    if (length > maxLength) throw std::invalid_argument("unsupported date pattern");
    return fmt::format("{:0{}}", value, length);
  };
  switch (letter) {
    case 'y':
      // One or two letters give the year within its century: 2005 is "5" for "y" and "05" for
      // "yy".
      return padded(length <= 2 ? time.year() % 100 : time.year(), 4);
    case 'M':
      return padded(time.month(), 2);
    case 'd':
      return padded(time.day(), 2);
    case 'H':
      return padded(time.hour(), 2);
    case 'h':
      // Maps 0 to 12, 12 to 12 and 13 to 1; a plain remainder would show noon and midnight as 0.
      return padded((time.hour() + 11) % 12 + 1, 2);
    case 'm':
      return padded(time.minute(), 2);
    case 's':
      return padded(time.second(), 2);
    case 'f':
      if (length > 7) throw std::invalid_argument("unsupported date pattern");
      // All seven digits are written first and then cut, not rounded: 2,500,000 ticks with "fff"
      // give "250".
      return fmt::format("{:07}", time.ticks() % TimeSpan::kTicksPerSecond).substr(0, length);
    default:
      return std::string(length, letter);
  }
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
  if (std::isnan(count)) return {};
  // One unit more than the whole range of dates: a clamped span still leads from either end past
  // the other, and its ticks fit in 64 bits.
  const int64_t wholeUnits = kMaxTicks / ticksPerUnit + 1;
  const auto limit = static_cast<double>(wholeUnits);
  double whole = 0;
  const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
  // Whole units are multiplied as integers: a double cannot hold a date's worth of ticks exactly.
  return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit + std::llround(fraction * ticksPerUnit));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto created = TryCreate(year, month, day, hour, minute, second);
  if (!created) throw std::out_of_range("the calendar has no such date");
  *this = *created;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges come first because the chrono types hold month and day in narrower types than int,
  // where a wild value could turn into another one.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
      !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Catches what the ranges cannot, such as April 31 or February 29 in a common year.
  if (!date.ok()) return std::nullopt;
  const int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeEpoch;
  return FromTicks(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                   minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond);
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime() + TimeSpan(ticks);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a blank text find_last_not_of gives npos, and adding 1 wraps to 0. The scanner then starts
  // empty and ScanDate fails.
  Scanner in(text.substr(0, text.find_last_not_of(kBlanks) + 1));
  in.SkipAll(kBlanks);
  const auto date = ScanDate(in);
  // Returns a failure and a date without a time alike; such a date is not converted between zones.
  if (!date || in.remaining() == 0) return date;

  if (!in.Take(" T")) return std::nullopt;
  const auto timeOfDay = ScanTimeOfDay(in);
  if (!timeOfDay) return std::nullopt;
  const DateTime time = *date + *timeOfDay;
  if (in.remaining() == 0) return time;

  std::optional<TimeSpan> zone;
  if (in.Take("Z")) {
    zone = TimeSpan();
  } else if (in.Take("+")) {
    zone = ScanTimeOfDay(in);
  } else if (in.Take("-") && (zone = ScanTimeOfDay(in))) {
    zone = -*zone;
  }
  if (!zone || in.remaining() > 0) return std::nullopt;
  // Subtracting the offset gives UTC: 09:05 with "+08:00" is 01:05 UTC, which is then shown in the
  // device's zone.
  return (time - *zone).ToLocalTime();
}

DateTime DateTime::MaxValue() {
  return DateTime() + TimeSpan(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
  return DateTime() + TimeSpan(kEpochTicks);
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
  return UnixEpoch() + TimeSpan(Time::unixMilliseconds() * TimeSpan::kTicksPerMillisecond);
}

int DateTime::year() const {
  return static_cast<int>(CalendarDate(m_ticks).year());
}

int DateTime::month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).month()));
}

int DateTime::day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).day()));
}

DateTime DateTime::ToLocalTime() const {
  return *this + ZoneOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
  // The offset belongs to the UTC instant, which is not known yet; a first guess gets close enough to find
  // it.
  return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // The last run has no different character after it, so the search gives npos and the remaining
    // size is used.
    const size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    text += FormatField(*this, pattern.front(), length);
    pattern.remove_prefix(length);
  }
  return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  // The span is clamped before the addition, so the sum cannot overflow. At tick 0, a span of -5
  // is cut to 0.
  sum.m_ticks = m_ticks + std::clamp(span.ticks(), -m_ticks, kMaxTicks - m_ticks);
  return sum;
}

Json ToJsonValue(const DateTime& dateTime) {
  // Fractions of a second are dropped, and no zone is written, so TryParse reads the text back
  // without conversion.
  return ToJsonValue(dateTime.ToString("yyyy-MM-ddTHH:mm:ss"));
}

void ReadJson(const Json& json, DateTime& dateTime) {
  // A null leaves the caller's value as it was.
  if (json.is_null()) return;
  const std::optional<DateTime> parsed = DateTime::TryParse(JsonText(json));
  if (!parsed) throw JsonError("expected a date");
  dateTime = *parsed;
}

}  // namespace hueloom
