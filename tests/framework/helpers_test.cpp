/*
 * Pins down the small conversion helpers: dates and timestamps, hashes, number parsing, display
 * texts, plane geometry and colours. Most cases are plain input and output pairs, chosen at the
 * edges where a helper must clamp, fall back to a default, throw or refuse. The date cases first
 * set the clock's UTC offset, since local times are derived from it.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "framework/util/color_tools.h"
#include "framework/util/game_util.h"
#include "framework/util/parse_helper.h"
#include "framework/util/thornel_tools.h"
#include "framework/util/zorv_tools.h"

namespace hueloom {
namespace {

TEST(DateTime, CountsTicksFromYearOneAndStopsAtItsEnds) {
  // A tick is 100 nanoseconds: the 62,135,596,800 seconds from year one to 1970 times 10,000,000.
  EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
  // 23:00 plus an hour and a half passes midnight, and 2024 is a leap year, so the date is 29
  // February. A single H leaves the hour unpadded.
  EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(1.5).ToString("yyyy/MM/dd H:mm"), "2024/02/29 0:30");
  EXPECT_EQ(DateTime(2024, 3, 10).dayOfWeek(), 0);
  // Arithmetic beyond either end stays at that end, while FromTicks refuses a value out of range.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime().AddSeconds(1e300).ToString("yyyyMMdd HH:mm:ss:fff"), "99991231 23:59:59:999");
  EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxValue().ticks() + 1));
}

TEST(DateTime, ParsesTheUsualFormsAndNothingElse) {
  // A text that names a zone is converted to local time: 23:00Z becomes 01:00 the next day, and
  // 12:00-05:00 is 17:00 UTC and so 19:00 here. Texts without a zone are taken as they stand.
  Time::SetUtcOffsetSeconds(2 * 3600);
  const std::pair<const char*, const char*> cases[] = {
      {" 2024-3-7 ", "2024-03-07 00:00:00.00"},
      {"03/07/2024 9:05", "2024-03-07 09:05:00.00"},
      {"2024/03/07 09:05:30.25", "2024-03-07 09:05:30.25"},
      {"2024-03-07T23:00:00Z", "2024-03-08 01:00:00.00"},
      {"2024-03-07T12:00:00-05:00", "2024-03-07 19:00:00.00"},
      {"2023-02-29", "none"},
      {"2024-03-07 24:00", "none"},
      {"2024-03-07x", "none"},
      {"2024-03", "none"},
      {"", "none"},
  };
  for (const auto& [text, expected] : cases) {
    const auto parsed = DateTime::TryParse(text);
    EXPECT_EQ(parsed ? parsed->ToString("yyyy-MM-dd HH:mm:ss.ff") : "none", expected) << text;
  }
}

TEST(GameUtil, TimestampsAreUnixTimeInAnyZone) {
  Time::SetUtcOffsetSeconds(-8 * 3600);
  Time::SetFixedStep(1);
  Time::SetUnixMilliseconds(1'700'000'000'500);
  // The half second is dropped, not rounded up.
  EXPECT_EQ(GameUtil::GetCurrentTimestamp(), 1'700'000'000);
  EXPECT_EQ(GameUtil::GetTimestampFromDateTime(DateTime::Now()), 1'700'000'000);
  // Eight hours behind UTC, the epoch falls at 16:00 on the day before. GetUTCDate below ignores
  // the offset.
  EXPECT_EQ(GameUtil::GetDateTimeFromTimestamp(0), DateTime(1969, 12, 31, 16));
  EXPECT_EQ(ZorvTools::GetUTCDate("86400"), DateTime(1970, 1, 2));

  DateTime date;
  EXPECT_FALSE(GameUtil::TryGetDateTimeFromTimestamp("12x", date));
  // A failed parse still writes to its output: the epoch's date replaces the year-one default.
  EXPECT_EQ(date, DateTime(1970, 1, 1));
  // Calendar days count, not hours: one hour across midnight gives 1, nine hours within a day give
  // 0. The sign is positive when the second date is the later one.
  EXPECT_EQ(GameUtil::CompareDay(DateTime(2023, 12, 31, 23), DateTime(2024, 1, 1)), 1);
  EXPECT_EQ(GameUtil::CompareDay(DateTime(2024, 1, 1), DateTime(2023, 12, 31)), -1);
  EXPECT_EQ(GameUtil::CompareDay(DateTime(2024, 1, 1), DateTime(2024, 1, 1, 9)), 0);
}

TEST(GameUtil, HashesAndFloats) {
  EXPECT_EQ(GameUtil::ComputeMD5FromString("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The flag selects Base64 of the same 16 digest bytes in place of hexadecimal.
  EXPECT_EQ(GameUtil::ComputeMD5FromString("abc", true), "kAFQmDzST7DWlj99KOF/cg==");
  EXPECT_EQ(GameUtil::ComputeMD5FromString(""), "");
  // Outer spaces and thousands commas are skipped and the exponent is applied: -1234.5 times 10.
  EXPECT_EQ(GameUtil::ParseFloat(" -1,234.5e1 "), -12345);
  for (const char* bad : {"", "1.5x", "nan", "1e99"})
    EXPECT_THROW(GameUtil::ParseFloat(bad), std::invalid_argument);
}

TEST(ParseHelper, BadInputGivesTheDefault) {
  EXPECT_EQ(ParseHelper::TryParseInt(" +12 ", -1), 12);
  // 3,000,000,000 is above the 32-bit limit of 2,147,483,647, so it gives the default and does not
  // wrap round.
  for (const char* bad : {"", "1.5", "3000000000"}) EXPECT_EQ(ParseHelper::TryParseInt(bad, -1), -1) << bad;
  // A negative number is refused for an unsigned result; wrapping would give a huge value.
  EXPECT_EQ(ParseHelper::TryParseUlong("-1", 7), 7u);

  const DateTime day(2024, 3, 7);
  EXPECT_EQ(ParseHelper::ParseDateTimeToString(day), "2024-3-7");
  EXPECT_EQ(ParseHelper::ParseStringToDateTime("2024-3-7"), day);
  for (const char* bad : {"", "2024-3", "2024-2-30", "2024-3-x"}) {
    EXPECT_EQ(ParseHelper::ParseStringToDateTime(bad, day), day) << bad;
  }
  EXPECT_TRUE(ZorvTools::IsValidJsonString(" [1] "));
  // A bare number is refused although JSON allows it at the top level.
  for (const char* bad : {"", "12", "{x}"}) EXPECT_FALSE(ZorvTools::IsValidJsonString(bad)) << bad;
}

// Large counts are cut, not rounded: 12,345 shows as 12K. The caps differ by currency: Hint goes
// to 999+ while Achievement stops at a plain 99. A currency outside the known values gives no
// text.
TEST(Texts, ReadAsTheViewsAndServersExpect) {
  const std::pair<std::string, const char*> cases[] = {
      {ParseHelper::ParseDicToUrlStr({{"z", "1"}, {"a", ""}}), "z=1&a="},
      {ParseHelper::ParseListToString({"", "a", "", "b"}, ","), "a,,b"},
      {ParseHelper::ChangeBigValue_To_String(2'500'000), "2.5M"},
      {ThornelTools::GetItemDisplayStr(BrushplayCurrency::AchievementProgress, 12'345), "12K"},
      {ThornelTools::GetItemDisplayStr(BrushplayCurrency::Hint, 1000), "999+"},
      {ThornelTools::GetItemDisplayStr(BrushplayCurrency::Achievement, 100), "99"},
      {ThornelTools::GetItemDisplayStr(static_cast<BrushplayCurrency>(5), 1), ""},
      {ThornelTools::ParseStrToDateTimeStr("2024-12-1"), "2024.12.01"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(ParseHelper, ALongDateKeepsItsTimeOfDay) {
  const DateTime time(2024, 3, 7, 9, 5, 30);
  EXPECT_EQ(ParseHelper::ParseLongDateTimeToString(time), "2024-3-7-9-5-30");
  EXPECT_EQ(ParseHelper::ParseStringToLongDateTime("2024-3-7-9-5-30"), time);
  // All six fields are required and must be in range: a date alone, or hour 24, gives the default.
  EXPECT_EQ(ParseHelper::ParseStringToLongDateTime("2024-3-7", time), time);
  EXPECT_EQ(ParseHelper::ParseStringToLongDateTime("2024-3-7-24-0-0", time), time);
}

TEST(ParseHelper, BrokenUtf8IsReplaced) {
  // The byte 0xFF never occurs in valid UTF-8, so it becomes the replacement character and the
  // text before it is kept.
  EXPECT_EQ(ParseHelper::ParseBytesToString(Bytes{'a', 0xFF}), "a\uFFFD");
}

TEST(ZorvTools, ByteCountsTakeTheLargestUnit) {
  // Units step by 1024: 1,234,567 / 1,048,576 is 1.177 to three places. INT64_MAX is one short of
  // 2^63, which rounds to 8 EB.
  const std::pair<int64_t, const char*> cases[] = {
      {1023, "1023 B"}, {1024, "1 KB"}, {1'234'567, "1.177 MB"}, {INT64_MAX, "8 EB"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(ZorvTools::GetBytesReadable(count), text);
}

TEST(ThornelTools, Geometry) {
  const auto square = [](float x) { return std::array<Vec2, 4>{{{x, 0}, {x, 1}, {x + 1, 1}, {x + 1, 0}}}; };
  // The two squares share the edge at x = 1, and touching counts; a gap of 0.01 does not.
  EXPECT_TRUE(ThornelTools::IsVArrayContainedSmallTrans(square(0), square(1)));
  EXPECT_FALSE(ThornelTools::IsVArrayContainedSmallTrans(square(0), square(1.01f)));
  // A positive angle turns clockwise: the point 2 above the centre (1, 1) ends up 2 to its right.
  EXPECT_LT(glm::distance(ThornelTools::Rotation({1, 3}, {1, 1}, 90), Vec3(3, 1, 0)), 1e-5);
  EXPECT_NEAR(ThornelTools::GetAngleByVector({2, 0}, {-1, 1}), 135, 1e-3);
}

TEST(ColorTools, RoundTripsAndRefusesShortTexts) {
  // Only the first eight digits are read and the tail is ignored.
  EXPECT_EQ(ColorTools::EncodeColor32(*ColorTools::ParseColor32("ff0a0080tail")), "FF0A0080");
  // A character that is no hex digit reads as F, and a colour of six digits gets full alpha.
  EXPECT_EQ(ColorTools::EncodeColor32(*ColorTools::ParseColor24("12G456")), "12F456FF");
  EXPECT_EQ(ColorTools::EncodeColor24(Color::Hex(0x00A1B2)), "00A1B2");
  // The short views are cut from a longer run of valid digits, so a parser that read past a view's
  // end would succeed and be caught.
  const std::string_view digits = "11223344";
  EXPECT_FALSE(ColorTools::ParseColor24(digits.substr(0, 5)));
  EXPECT_FALSE(ColorTools::ParseColor32(digits.substr(0, 7)));
}

}  // namespace
}  // namespace hueloom
