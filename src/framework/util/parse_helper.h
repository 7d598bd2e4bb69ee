#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json_fwd.h"
#include "engine/codec/ordered_map.h"
#include "engine/core/bytes.h"
#include "framework/util/date_time.h"

namespace hueloom {

// Conversions between texts and values. None depends on the locale or throws; all work on any thread.
struct ParseHelper {
  // Blanks around the number and a leading sign are allowed; anything else gives the default.
  static int TryParseInt(std::string_view str, int defaultValue = 0);
  static int64_t TryParseLong(std::string_view str, int64_t defaultValue = 0);
  static uint64_t TryParseUlong(std::string_view str, uint64_t defaultValue = 0);
  static float TryParseFloat(std::string_view str, float defaultValue = 0);
  static double TryParseDouble(std::string_view str, double defaultValue = 0);
  static DateTime TryParseDateTime(std::string_view str, DateTime defaultValue = {});

  // Empty unless the text is a JSON object or array.
  static std::optional<Json> TryParseStringToJsonData(std::string_view str);
  static std::string TryParseJsonDataToString(const Json& json);
  // Invalid UTF-8 is replaced.
  static std::string ParseBytesToString(ByteView bytes);

  // "key=value&key=value" in the given order, with nothing escaped.
  static std::string ParseDicToUrlStr(const OrderedMap<std::string, std::string>& param);
  // Empty items at the front add no separator.
  static std::string ParseListToString(const std::vector<std::string>& list, std::string_view connectSymbol);

  // "2024-3-7": the form in which saves hold a day.
  static std::string ParseDateTimeToString(DateTime dateTime);
  static DateTime ParseStringToDateTime(std::string_view str, DateTime defaultValue = {});
  // "2024-3-7-9-5-30"
  static std::string ParseLongDateTimeToString(DateTime dateTime);
  static DateTime ParseStringToLongDateTime(std::string_view str, DateTime defaultValue = {});
  // A rejected pattern is logged and gives the current time in the default form.
  static std::string GetDateTimeString(DateTime date, std::string_view format);

  static std::string ChangeBigValue_To_String(int64_t value);

  // Views into `text`. Split keeps empty parts.
  static std::string_view Trim(std::string_view text);
  static std::vector<std::string_view> Split(std::string_view text, char separator);
};

}  // namespace hueloom
