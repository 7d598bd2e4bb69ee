/*
 * Computes MD5 texts, converts between Unix seconds and local dates, and compares and parses
 * values. Dates go through UTC on their way to or from a timestamp.
 */
#include "framework/util/game_util.h"

#include <stdexcept>

#include "engine/codec/base64.h"
#include "engine/codec/digest.h"
#include "engine/codec/number_text.h"

namespace hueloom {
namespace {

int64_t UnixSeconds(DateTime utc) {
  // Drops the fraction of a second: 1.9 seconds after the epoch is 1.
  return (utc - DateTime::UnixEpoch()).ticks() / TimeSpan::kTicksPerSecond;
}

}  // namespace

std::string GameUtil::ComputeMD5FromBytes(ByteView bytes, bool base64) {
  if (bytes.empty()) return {};
  return base64 ? Base64Encode(Md5(bytes)) : Md5Hex(bytes);
}

std::string GameUtil::ComputeMD5FromString(std::string_view text, bool base64) {
  return ComputeMD5FromBytes(AsBytes(text), base64);
}

int64_t GameUtil::GetTimestampFromDateTime(DateTime date) {
  // `date` is local, so it is converted first; GetCurrentTimestamp starts from UTC and needs no
  // such step.
  return UnixSeconds(date.ToUniversalTime());
}

int64_t GameUtil::GetCurrentTimestamp() {
  return UnixSeconds(DateTime::UtcNow());
}

DateTime GameUtil::GetDateTimeFromTimestamp(int64_t seconds) {
  return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds)).ToLocalTime();
}

bool GameUtil::TryGetDateTimeFromTimestamp(std::string_view text, DateTime& date) {
  const auto seconds = ParseNumber<int64_t>(text);
  // `date` is overwritten on failure too, so the result tells whether it came from the text.
  date = seconds ? GetDateTimeFromTimestamp(*seconds) : DateTime::UnixEpoch();
  return seconds.has_value();
}

DateTime GameUtil::ParseToDateTime(std::string_view text, DateTime defaultValue) {
  return DateTime::TryParse(text).value_or(defaultValue);
}

bool GameUtil::IsSameDay(DateTime a, DateTime b) {
  return a.date() == b.date();
}

int GameUtil::CompareDay(DateTime a, DateTime b) {
  if (IsSameDay(a, b)) return 0;
  return a < b ? 1 : -1;
}

float GameUtil::ParseFloat(std::string_view text) {
  std::string digits(text);
  // Commas are dropped wherever they stand: "1,234.5" reads as 1234.5.
  std::erase(digits, ',');
  const auto value = ParseNumber<double>(digits);
  // Checked after narrowing, since "1e39" fits a double but becomes infinite as a float.
  if (!value || !std::isfinite(static_cast<float>(*value))) {
    throw std::invalid_argument("not a number: '" + std::string(text) + "'");
  }
  return static_cast<float>(*value);
}

}  // namespace hueloom
