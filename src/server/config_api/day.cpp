/*
 * Converts between calendar days and their eight-digit text, and finds the server's present day.
 */
#include "server/config_api/day.h"

#include <fmt/format.h>

#include "engine/codec/number_text.h"
#include "engine/core/time.h"

namespace hueloom::server {

Day Today() {
  const int64_t now = Time::unixMilliseconds() / 1000;
  // The offset is added before rounding down: at two hours east, 23:30 UTC already counts as the
  // next day.
  return std::chrono::floor<std::chrono::days>(
      std::chrono::sys_seconds(std::chrono::seconds(now + Time::UtcOffsetSeconds(now))));
}

std::optional<Day> ParseDay(std::string_view text) {
  const std::optional<int> digits = text.size() == 8 ? ParseNumber<int>(text) : std::nullopt;
  // "-1234567" also has eight characters, hence the sign check.
  if (!digits || *digits < 0) return std::nullopt;
  const auto date = std::chrono::year(*digits / 10000) / (*digits / 100 % 100) / (*digits % 100);
  // Refuses days that do not exist, such as 20230230.
  return date.ok() ? std::optional<Day>(date) : std::nullopt;
}

std::string DayText(Day day) {
  const std::chrono::year_month_day date(day);
  return fmt::format("{:04}{:02}{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

}  // namespace hueloom::server
