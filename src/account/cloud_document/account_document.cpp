/*
 * Translates between the JSON of a player's stored document and the structs the game uses. Reading
 * puts defaults in place of missing fields, while the batch cache gathers fields to write in the
 * order of the calls, which can be chained.
 */
#include "account/cloud_document/account_document.h"

#include "engine/codec/json.h"
#include "framework/util/game_util.h"

namespace hueloom {
namespace {

std::string TextIn(const Json& json, const char* key) {
  const Json* const value = JsonFind(json, key);
  return value ? JsonText(*value) : "";
}

}  // namespace

std::string AccountDocument::TimeOfPicture(const Json& entry) {
  // An entry comes either as an object or as a string of JSON, the form AddPicInfo writes. Text
  // that does not parse becomes a null value and ends as an empty time.
  const Json fields = entry.is_string() ? ParseJson(JsonText(entry)).value_or(Json()) : entry;
  if (!fields.is_object() || fields.get_object().empty()) return {};
  // The store nests the entry of a picture whose name has a dot.
  const bool isNested = !JsonFind(fields, PicListPicTimeStampKey);
  // For a picture called a.b, the entry a holds an object b, and the time is read from there, one
  // level down.
  return TextIn(isNested ? fields.get_object().begin()->value() : fields, PicListPicTimeStampKey);
}

void AccountDocument::ReadFields(const Json& document, AccountGameInfo& info) {
  info.ActivityDay = JsonGet<int>(document, ActivityDayKey, -1);
  info.RegisterTimeStamp = TextIn(document, RegisterTimestampKey);
  info.LvInfo = TextIn(document, UserLevelInfoKey);
  // A missing or unreadable time leaves ServerTimeStamp as the caller had it.
  if (const std::optional<DateTime> written = DateTime::TryParse(TextIn(document, ServerTimeKey))) {
    info.ServerTimeStamp = std::to_string(GameUtil::GetTimestampFromDateTime(written->ToLocalTime()));
  }
}

AccountDataBatchCache& AccountDataBatchCache::AddRegisterTimestamp(const std::string& timestamp) {
  m_fields.push_back({AccountDocument::RegisterTimestampKey, ToJsonValue(timestamp), false});
  return *this;
}

AccountDataBatchCache& AccountDataBatchCache::AddActivityTimestamp(int day) {
  m_fields.push_back({AccountDocument::ActivityDayKey, ToJsonValue(day), false});
  return *this;
}

AccountDataBatchCache& AccountDataBatchCache::AddPicInfo(const std::vector<AccountPicInfo>& pictures) {
  for (const AccountPicInfo& picture : pictures) {
    const std::string entry =
        WriteJson(JsonObject{{AccountDocument::PicListPicTimeStampKey, picture.TimeStamp}});
    // The dotted key names one entry in the picture list: picture p1 is written under cList.p1.
    // The flag marks the value as JSON text.
    m_fields.push_back(
        {std::string(AccountDocument::PicListNameKey) + "." + picture.PicName, ToJsonValue(entry), true});
  }
  return *this;
}

AccountDataBatchCache& AccountDataBatchCache::AddLvInfo(const std::string& json) {
  m_fields.push_back({AccountDocument::UserLevelInfoKey, ToJsonValue(json), true});
  return *this;
}

}  // namespace hueloom
