#pragma once

#include <optional>

#include "engine/codec/json_value.h"
#include "net/api/reply_records.h"

namespace hueloom {

// The envelope of a config-API reply.
struct NetLoadResponse {
  std::string apiName;
  std::string error_code;  // Empty unless the server refused the call.
  std::string error_msg;
  uint64_t utcTime = 0;
  std::string iso;
  bool isUtcMTimeValid = false;
  int64_t utcMTime = 0;
  std::string serverCostTime;
  Json data;
  double costTime = 0;  // Milliseconds, as the client measured them.
};

// Reads config-API replies, leniently: a missing or malformed member gives its default, and a payload without
// its main member gives nothing. Never throws.
struct NetConfigDataJsonParser {
  static void ParseJsonToNetConfigDataResponse(std::string_view txt, NetLoadResponse& response);

  static std::optional<TempData_GalleryPicList> ParseToGalleryPicList_New(const Json& data);
  static std::optional<TempData_PicList> ParseToPicList(const Json& data);
  static std::optional<TempData_GroupConfig> ParseToGroupConfig(const Json& json);
  static std::shared_ptr<TempData_LanguageConfig> ParseToLanaugeConfig(const Json& data);
  // Null for a picture whose name could not name a file.
  static std::shared_ptr<TempData_GalleryPicture> ParseToGalleryPicture_New(const Json& data);

  // A missing member gives the default; one that does not parse gives 0 or false. Booleans read "True" and
  // "False".
  static std::string GetKeyStrValue(const Json& obj, std::string_view key);
  static int GetKeyIntValue(const Json& obj, std::string_view key, int defaultValue = 0);
  static bool GetKeyBoolValue(const Json& obj, std::string_view key, bool defaultValue = false);
  static float GetKeyFloatValue(const Json& obj, std::string_view key, float defaultValue = 0);
  static uint64_t GetKeyUlongValue(const Json& obj, std::string_view key, uint64_t defaultValue = 0);
  static AssetInfo GetPictureDataProperty(const Json& obj, std::string_view key);

  // The texts of an object's members. The second logs and skips a key that is no number.
  static std::map<std::string, std::string> ParseToStringDataDic(const Json& json);
  static std::map<int, std::string> ParseToIntDataDic(const Json& json);
  // "a/b.png?c" gives "b".
  static std::string ParseFileNameFromUrlString(std::string_view url);

  // The day of a text that begins with "yyyyMMdd".
  static std::optional<DateTime> ParseStrToDateTime(std::string_view str);
  // The ids of "2,106", up to the first bad one.
  static std::vector<int> ParsePicClassStringToInt(const std::string& str, const std::string& picName);
};

}  // namespace hueloom
