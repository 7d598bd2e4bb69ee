#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/json_fwd.h"

namespace hueloom {

// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}

  // These saturate, so a wild number from a file or a server cannot overflow.
  static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

  constexpr int64_t ticks() const { return m_ticks; }

  // The components of "days.hours:minutes:seconds", truncated toward zero.
  constexpr int days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
  constexpr int hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }

  // The whole span in one unit.
  constexpr double totalMilliseconds() const { return In(kTicksPerMillisecond); }
  constexpr double totalSeconds() const { return In(kTicksPerSecond); }
  constexpr double totalMinutes() const { return In(kTicksPerMinute); }
  constexpr double totalHours() const { return In(kTicksPerHour); }
  constexpr double totalDays() const { return In(kTicksPerDay); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan FromUnits(double count, int64_t ticksPerUnit);
  constexpr double In(int64_t unit) const { return static_cast<double>(m_ticks) / static_cast<double>(unit); }

  int64_t m_ticks = 0;
};

// A calendar date and a time of day as a wall clock shows them, from 0001-01-01 to 9999-12-31. It carries no
// time zone: it is local time unless its source says UTC. Arithmetic stops at the ends of the range.
// A plain value, usable on any thread.
class DateTime {
 public:
  // 0001-01-01 00:00:00, which is also MinValue().
  constexpr DateTime() = default;
  // Throws std::out_of_range for a date the calendar lacks; use TryCreate for outside input.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
  // Ticks of 100 ns since 0001-01-01; empty when out of range.
  static std::optional<DateTime> FromTicks(int64_t ticks);
  // Accepts "2024-3-7", "2024/03/07" and "03/07/2024", optionally followed by a blank or "T" and "9:05",
  // "09:05:30" or "09:05:30.250". A closing "Z" or "+08:00" makes it convert to local time.
  static std::optional<DateTime> TryParse(std::string_view text);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();

  // The device's clock, which a test can set. The game's own clock is TimeManager.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().date(); }

  constexpr int64_t ticks() const { return m_ticks; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return timeOfDay().hours(); }
  int minute() const { return timeOfDay().minutes(); }
  int second() const { return timeOfDay().seconds(); }
  int millisecond() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerMillisecond % 1000); }
  // Sunday is 0.
  int dayOfWeek() const { return static_cast<int>((m_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  // Midnight at the start of this day.
  DateTime date() const { return *this - timeOfDay(); }
  TimeSpan timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  // Takes this as UTC and gives the device's local time, and the reverse.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Runs of y, M, d, H, h (1 to 12), m, s and f (fractions of a second) stand for their fields, padded to the
  // run's length; other characters stand for themselves. Throws std::invalid_argument for a run that is too
  // long.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t m_ticks = 0;
};

// In a record's JSON a date is the text "2024-03-07T09:05:30".
Json ToJsonValue(const DateTime& dateTime);
void ReadJson(const Json& json, DateTime& dateTime);

}  // namespace hueloom
