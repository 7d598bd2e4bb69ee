/*
 * Turns the JSON text of a config reply into an envelope, and the envelope's payload into typed
 * records such as picture lists, group settings and language texts. Scalars pass through TextOf on
 * their way to a string, number or boolean, so a value reads the same whether the server quotes it
 * or not. The methods are static and keep no state between calls. The envelope is read first; its
 * data member is then handed to the ParseTo method that suits the call.
 */
#include "net/api/net_config_data_json_parser.h"

#include <strings.h>

#include "engine/codec/number_text.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "framework/util/parse_helper.h"

namespace hueloom {
namespace {

using Parser = NetConfigDataJsonParser;

// The spelling of booleans is what readers of the remote configuration expect.
std::string TextOf(const Json& value) {
  if (value.is_bool()) return value.get_bool() ? "True" : "False";
  return value.is_double() ? NumberText(value.get_double()) : JsonText(value);
}

// Goes by way of text, so 5 and "5" both give 5. With a default of 7, an absent member gives 7 but
// "abc" gives 0: the default stands for absence, not for bad content.
template <class Number>
Number NumberOf(const Json& obj, std::string_view key, Number defaultValue) {
  const Json* member = JsonFind(obj, key);
  return member ? ParseNumber<Number>(TextOf(*member)).value_or(0) : defaultValue;
}

}  // namespace

void Parser::ParseJsonToNetConfigDataResponse(std::string_view txt, NetLoadResponse& response) {
  const std::optional<Json> envelope = ParseHelper::TryParseStringToJsonData(txt);
  // Leaves the response untouched when the text is no JSON object, so the caller's initial values
  // stand, with isUtcMTimeValid false and the texts empty.
  if (!envelope || !envelope->is_object()) return;

  response.apiName = GetKeyStrValue(*envelope, "apiName");
  response.error_code = GetKeyStrValue(*envelope, "errorCode");
  response.error_msg = GetKeyStrValue(*envelope, "errorMsg");
  if (const Json* data = JsonFind(*envelope, "data")) response.data = *data;
  response.utcTime = GetKeyUlongValue(*envelope, "utcTime");
  // Records presence alone, which tells a stamp of 0 from a stamp that was not sent.
  response.isUtcMTimeValid = JsonFind(*envelope, "utcMTime") != nullptr;
  // The type is spelled out because the literal 0 would deduce int and limit the stamp to its
  // range.
  response.utcMTime = NumberOf<int64_t>(*envelope, "utcMTime", 0);
  response.serverCostTime = GetKeyStrValue(*envelope, "serverCostTime");
  response.iso = GetKeyStrValue(*envelope, "iso");
}

std::optional<TempData_GalleryPicList> Parser::ParseToGalleryPicList_New(const Json& data) {
  const double startTime = Time::realtimeSinceStartup();
  std::optional<TempData_PicList> list = ParseToPicList(data);
  if (!list) return std::nullopt;
  // The log reads picLength before the return statement moves the list away.
  Log::Warning("解析{}张图片，耗时{:.1f}毫秒", list->picLength,
               (Time::realtimeSinceStartup() - startTime) * 1000);
  return TempData_GalleryPicList{std::move(*list), GetKeyBoolValue(data, "isEnd")};
}

// An empty array gives an empty list; only a missing or non-array picList gives nullopt.
std::optional<TempData_PicList> Parser::ParseToPicList(const Json& data) {
  const Json* pictures = JsonFind(data, "picList");
  if (!pictures || !pictures->is_array()) return std::nullopt;

  TempData_PicList list;
  for (const Json& element : pictures->get_array()) {
    if (auto picture = ParseToGalleryPicture_New(element)) list.picList.push_back(std::move(picture));
  }
  // Counts the pictures that were kept. Three elements, one with an unusable name, give 2.
  list.picLength = static_cast<int>(list.picList.size());
  return list;
}

std::shared_ptr<TempData_GalleryPicture> Parser::ParseToGalleryPicture_New(const Json& data) {
  auto picture = std::make_shared<TempData_GalleryPicture>();
  picture->picName = GetKeyStrValue(data, "picName");
  // Checked before the other members are read; ParseToPicList drops the null, so one bad name
  // costs one picture and not the page.
  if (!IsPlainFileName(picture->picName)) return nullptr;

  picture->picClassIdList = ParsePicClassStringToInt(GetKeyStrValue(data, "picClassIds"), picture->picName);
  picture->picType = GetKeyIntValue(data, "picType");
  picture->picLevel = GetKeyIntValue(data, "picLevel");
  picture->picUnlockDate =
      ParseStrToDateTime(GetKeyStrValue(data, "picUnlockDate")).value_or(DateTime::Now());
  picture->picUnlockType = GetKeyStrValue(data, "picUnlockType");
  // Without picAssets the asset records keep their defaults, and the picture is still returned.
  if (const Json* assets = JsonFind(data, "picAssets")) {
    picture->picJBin = GetPictureDataProperty(*assets, "picJBin");
    picture->picJpicBin = GetPictureDataProperty(*assets, "picJpicBin");
    picture->picThumbnailSmall = GetPictureDataProperty(*assets, "picThumbnailSmall");
    picture->picThumbnailMedium = GetPictureDataProperty(*assets, "picThumbnailMedium");
    picture->picColorSmall = GetPictureDataProperty(*assets, "picColorSmall");
  }
  return picture;
}

// An empty object is a valid, empty configuration; only a payload of another type gives nullopt.
std::optional<TempData_GroupConfig> Parser::ParseToGroupConfig(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  return TempData_GroupConfig{ParseToStringDataDic(json)};
}

std::shared_ptr<TempData_LanguageConfig> Parser::ParseToLanaugeConfig(const Json& data) {
  if (!data.is_object()) return nullptr;
  auto config = std::make_shared<TempData_LanguageConfig>();
  config->version = GetKeyStrValue(data, "version");
  if (const Json* texts = JsonFind(data, "language"); texts && texts->is_object()) {
    for (const auto& [key, value] : texts->get_object()) {
      // An empty text is left out, so a lookup of its key misses instead of finding a blank. A
      // payload without a language object still gives a config, with its version and no texts.
      if (std::string text = TextOf(value); !text.empty()) config->dic[key] = std::move(text);
    }
  }
  return config;
}

std::string Parser::GetKeyStrValue(const Json& obj, std::string_view key) {
  const Json* member = JsonFind(obj, key);
  return member ? TextOf(*member) : std::string();
}

// The type of defaultValue picks the number type for NumberOf, here and in the float and unsigned
// versions below.
int Parser::GetKeyIntValue(const Json& obj, std::string_view key, int defaultValue) {
  return NumberOf(obj, key, defaultValue);
}

float Parser::GetKeyFloatValue(const Json& obj, std::string_view key, float defaultValue) {
  return NumberOf(obj, key, defaultValue);
}

uint64_t Parser::GetKeyUlongValue(const Json& obj, std::string_view key, uint64_t defaultValue) {
  return NumberOf(obj, key, defaultValue);
}

bool Parser::GetKeyBoolValue(const Json& obj, std::string_view key, bool defaultValue) {
  const Json* member = JsonFind(obj, key);
  // Ignoring case is needed, since TextOf spells a JSON true as "True" while servers may send
  // "true" as a string. Anything else, 1 included, is false.
  return member ? strcasecmp(TextOf(*member).c_str(), "true") == 0 : defaultValue;
}

AssetInfo Parser::GetPictureDataProperty(const Json& obj, std::string_view key) {
  const Json* asset = JsonFind(obj, key);
  if (!asset) return {};
  return {.md5 = GetKeyStrValue(*asset, "md5"), .url = GetKeyStrValue(*asset, "url")};
}

std::map<std::string, std::string> Parser::ParseToStringDataDic(const Json& json) {
  std::map<std::string, std::string> texts;
  if (!json.is_object()) return texts;
  for (const auto& [key, value] : json.get_object()) {
    // A null member is treated as absent instead of being turned into text.
    if (!key.empty() && !value.is_null()) texts[key] = TextOf(value);
  }
  return texts;
}

// Builds on the string version, so empty keys and nulls are gone already. If two keys parse to the
// same number, the later one in string order wins.
std::map<int, std::string> Parser::ParseToIntDataDic(const Json& json) {
  std::map<int, std::string> texts;
  for (const auto& [key, text] : ParseToStringDataDic(json)) {
    if (const std::optional<int> number = ParseNumber<int>(key)) {
      texts[*number] = text;
    } else {
      Log::Error("ParseToIntDataDic: the key {} is no number", key);
    }
  }
  return texts;
}

std::string Parser::ParseFileNameFromUrlString(std::string_view url) {
  // The query goes first, so a slash inside it cannot be taken for a path separator:
  // "a/b.png?u=c/d" gives "b".
  std::string_view name = url.substr(0, url.find('?'));
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name. Only
  // the last extension is cut below: "y.tar.gz" gives "y.tar".
  name = name.substr(name.rfind('/') + 1);
  return std::string(name.substr(0, name.rfind('.')));
}

std::optional<DateTime> Parser::ParseStrToDateTime(std::string_view str) {
  // Guards the fixed offsets below, as substr throws when it starts past the end. Text after the
  // eighth character is ignored.
  if (str.size() < 8) return std::nullopt;
  const auto field = [str](size_t start, size_t length) {
    return ParseHelper::TryParseInt(str.substr(start, length));
  };
  return DateTime::TryCreate(field(0, 4), field(4, 2), field(6, 2));
}

std::vector<int> Parser::ParsePicClassStringToInt(const std::string& str, const std::string& picName) {
  std::vector<int> ids;
  // Returns before the loop so that a picture without classes is not logged as an error.
  if (str.empty()) return ids;
  for (const std::string_view part : ParseHelper::Split(str, ',')) {
    // The fallback of -1 puts unreadable parts and negative numbers into one test. "2,x,9" gives
    // only 2: the loop stops at x and 9 is never read.
    const int id = ParseHelper::TryParseInt(part, -1);
    if (id < 0) {
      Log::Error("pic {} classId is error, classStr = {}", picName, str);
      break;
    }
    ids.push_back(id);
  }
  return ids;
}

}  // namespace hueloom
