/*
 * Turns account data from JSON into an ASData_All. Small readers convert single values and throw
 * on bad ones, Read assembles the sections from them, and Parse turns a standard exception into an
 * empty optional. A section may be absent, but one that is present has to read without error.
 */
#include "account/requests/as_data.h"

#include <stdexcept>

#include "engine/codec/json.h"
#include "engine/codec/number_text.h"
#include "engine/core/math.h"
#include "engine/storage/files.h"

// The readers throw at the first thing that is missing or of the wrong shape.
namespace hueloom {
namespace {

// Well inside what a date can hold, in any time zone.
constexpr std::int64_t kLatestTime = 200'000'000'000;

// Accepts any plain value, so a number may come bare or quoted; objects and arrays are refused.
std::string TextIn(const Json& json, const char* key) {
  const Json& value = json.as_object().at(key);
  if (value.is_structured()) throw std::invalid_argument(key);
  return JsonText(value);
}

// A missing key counts as 0, but one that is there and doesn't parse throws through value().
template <class Number>
Number NumberIn(const Json& json, const char* key) {
  return json.as_object().contains(key) ? ParseNumber<Number>(TextIn(json, key)).value() : 0;
}

std::int64_t TimeIn(const Json& json, const char* key) {
  const auto seconds = NumberIn<std::int64_t>(json, key);
  if (seconds > kLatestTime) throw std::out_of_range(key);
  return seconds;
}

// The record is JSON inside a string, parsed a second time; a nested object in "data" would be
// refused by TextIn.
template <class Record>
Record RecordIn(const Json& entry) {
  return ParseJsonAs<Record>(TextIn(entry, "data")).value();
}

JsonArray ListIn(const Json& data, const char* key) {
  const Json* const list = JsonFind(data, key);
  return list ? list->as_array() : JsonArray();
}

ASData_All Read(const Json& data) {
  if (!data.is_object()) throw std::invalid_argument("data");
  ASData_All all;
  for (const Json& entry : ListIn(data, "picture")) {
    ASData_Pic picture{TextIn(entry, "pic_id"), RecordIn<ASData_Pic_Data>(entry)};
    if (JsonFind(entry, "record_data")) picture.recordData = TextIn(entry, "record_data");
    // A progress of 1.3 is kept as 1 instead of failing the whole read.
    picture.data.jigsawProgress = Clamp01(picture.data.jigsawProgress);
    // Drops just this entry when its id can't serve as a plain file name; the others stay.
    if (IsPlainFileName(picture.picNameID)) all.picDatas.push_back(std::move(picture));
  }
  for (const Json& entry : ListIn(data, "achievement")) {
    all.achievementDatas.push_back({TextIn(entry, "id"), std::make_shared<SubAchievementSaveProxy>(
                                                             RecordIn<SubAchievementSaveProxy>(entry))});
  }
  if (const Json* info = JsonFind(data, "user_info")) {
    all.userInfo = ASData_UserInfo{TimeIn(*info, "register_date"), NumberIn<int>(*info, "active_day"),
                                   NumberIn<int>(*info, "convert_count_total"),
                                   NumberIn<int>(*info, "use_wand_count_total"),
                                   NumberIn<int>(*info, "launch_second_total")};
  }
  if (const Json* inventory = JsonFind(data, "inventory")) {
    // An inventory without "hint" throws, while a count of -3 becomes 0.
    const Json& hint = inventory->as_object().at("hint");
    all.inventory = ASData_Inventory{std::max(NumberIn<int>(hint, "count"), 0), TimeIn(hint, "last_time")};
  }
  return all;
}

}  // namespace

// One unreadable entry discards everything, so the caller doesn't mistake part of the data for all
// of it.
std::optional<ASData_All> ASData_All::Parse(const Json& data) {
  try {
    return Read(data);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace hueloom
