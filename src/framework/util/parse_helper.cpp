/*
 * Turns text into numbers, dates and JSON, and values back into text. The readers report failure
 * through a default value or an empty optional instead of an exception. Dashed dates have their
 * own format here: the two writers leave numbers unpadded, and ReadDashedDate splits the text at
 * the dashes to read it back. Split and Trim return views into their input, so that text must
 * outlive the results.
 */
#include "framework/util/parse_helper.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/codec/json_value.h"
#include "engine/codec/number_text.h"
#include "engine/core/log.h"
#include "framework/util/encoding_util.h"

namespace hueloom {
namespace {

// The first `fieldCount` of year, month, day, hour, minute and second.
std::optional<DateTime> ReadDashedDate(std::string_view str, size_t fieldCount, std::string_view caller) {
  std::vector<std::string_view> parts = ParseHelper::Split(str, '-');
  // The count must match exactly. A mismatch gives up without a log entry, unlike an impossible
  // date below.
  if (parts.size() != fieldCount) return std::nullopt;
  // A date of three parts gets empty views for the time, so that all six fields can be indexed.
  parts.resize(6);
  const auto field = [&parts](size_t index) { return ParseHelper::TryParseInt(parts[index]); };
  try {
    // Uses the throwing constructor rather than TryCreate because the exception supplies the text
    // for the log.
    return DateTime(field(0), field(1), field(2), field(3), field(4), field(5));
  } catch (const std::out_of_range& error) {
    Log::Error("{} => 无法解析, str = {}, error = {}", caller, str, error.what());
    return std::nullopt;
  }
}

}  // namespace

// Here and in the number readers below, refused text gives the default, so the caller cannot tell
// a failure from a text that holds that value.
int ParseHelper::TryParseInt(std::string_view str, int defaultValue) {
  return ParseNumber<int>(str).value_or(defaultValue);
}

int64_t ParseHelper::TryParseLong(std::string_view str, int64_t defaultValue) {
  return ParseNumber<int64_t>(str).value_or(defaultValue);
}

uint64_t ParseHelper::TryParseUlong(std::string_view str, uint64_t defaultValue) {
  return ParseNumber<uint64_t>(str).value_or(defaultValue);
}

float ParseHelper::TryParseFloat(std::string_view str, float defaultValue) {
  return ParseNumber<float>(str).value_or(defaultValue);
}

double ParseHelper::TryParseDouble(std::string_view str, double defaultValue) {
  return ParseNumber<double>(str).value_or(defaultValue);
}

DateTime ParseHelper::TryParseDateTime(std::string_view str, DateTime defaultValue) {
  return DateTime::TryParse(str).value_or(defaultValue);
}

std::optional<Json> ParseHelper::TryParseStringToJsonData(std::string_view str) {
  std::optional<Json> value = ParseJson(Trim(str));
  // Only objects and arrays count as data: "12" is valid JSON but gives an empty result.
  if (value && !value->is_structured()) value.reset();
  return value;
}

std::string ParseHelper::TryParseJsonDataToString(const Json& json) {
  return WriteJson(json);
}

std::string ParseHelper::ParseBytesToString(ByteView bytes) {
  return EncodingUtil::UTF8().GetString(bytes);
}

std::string ParseHelper::ParseDicToUrlStr(const OrderedMap<std::string, std::string>& param) {
  std::string text;
  for (const auto& [key, value] : param) {
    // Each pair adds at least its '=', so the text is empty only before the first one. Keys and
    // values are added unescaped: a to 1 and b to 2 give "a=1&b=2".
    if (!text.empty()) text += '&';
    text.append(key).append(1, '=').append(value);
  }
  return text;
}

std::string ParseHelper::ParseListToString(const std::vector<std::string>& list,
                                           std::string_view connectSymbol) {
  std::string text;
  for (const std::string& item : list) {
    if (!text.empty()) text += connectSymbol;
    text += item;
  }
  return text;
}

std::string ParseHelper::ParseDateTimeToString(DateTime dateTime) {
  // Without padding: March 7, 2024 is "2024-3-7".
  return fmt::format("{}-{}-{}", dateTime.year(), dateTime.month(), dateTime.day());
}

DateTime ParseHelper::ParseStringToDateTime(std::string_view str, DateTime defaultValue) {
  return ReadDashedDate(str, 3, "ParseStringToDateTime").value_or(defaultValue);
}

std::string ParseHelper::ParseLongDateTimeToString(DateTime dateTime) {
  // Gives six dashed parts such as "2024-3-7-9-5-30", the count that ParseStringToLongDateTime
  // expects.
  return ParseDateTimeToString(dateTime) + dateTime.ToString("-H-m-s");
}

DateTime ParseHelper::ParseStringToLongDateTime(std::string_view str, DateTime defaultValue) {
  return ReadDashedDate(str, 6, "ParseStringToLongDateTime").value_or(defaultValue);
}

std::string ParseHelper::GetDateTimeString(DateTime date, std::string_view format) {
  try {
    return date.ToString(format);
  } catch (const std::invalid_argument&) {
    Log::Error("ParseHelper => GetDateTimeString, 获取DateTimeString失败");
    // Reached for a run that is too long, such as "ddd". The text returned is the present time in
    // the default pattern, not `date`.
    return DateTime::Now().ToString();
  }
}

std::string ParseHelper::ChangeBigValue_To_String(int64_t value) {
  // Largest first, because the loop stops at the first size reached: 1,234,567 passes over 'B' and
  // becomes "1.2M". Negative values reach none and are written in full.
  constexpr std::pair<double, char> kUnits[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
  const auto real = static_cast<double>(value);
  for (const auto& [size, suffix] : kUnits) {
    if (real >= size) return fmt::format("{:.1f}{}", real / size, suffix);
  }
  return std::to_string(value);
}

std::string_view ParseHelper::Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // The search from the end must succeed, as a character that is not blank was found above.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> ParseHelper::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  // Empty parts are kept: "a--b" split at '-' gives "a", "" and "b".
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator is a part too, so even an empty text gives one part.
  parts.push_back(text);
  return parts;
}

}  // namespace hueloom
