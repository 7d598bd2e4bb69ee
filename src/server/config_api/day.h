#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace hueloom::server {

using Day = std::chrono::sys_days;

// In the server's time zone.
Day Today();

// Days travel as "yyyyMMdd".
std::optional<Day> ParseDay(std::string_view text);
std::string DayText(Day day);

}  // namespace hueloom::server
