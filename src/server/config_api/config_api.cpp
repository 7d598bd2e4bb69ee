/*
 * Serves the config methods from payloads prepared at start-up. AddConfigApiRoutes loads the
 * catalogue, the first day and the texts into one Methods object, which all routes share and none
 * changes. For each call Reply runs the method, wraps its result in an envelope with the server's
 * time, and enciphers it if the setting says so. Changed catalogue or text files are seen only
 * after a restart.
 */
#include "server/config_api/config_api.h"

#include <fmt/format.h>

#include "engine/codec/digest.h"
#include "engine/codec/json.h"
#include "engine/codec/number_text.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/kept_file.h"
#include "engine/storage/settings.h"
#include "formats/aes_center.h"
#include "server/config_api/gallery.h"
#include "server/store_error.h"

namespace hueloom::server {
namespace {

constexpr char kPathPrefix[] = "/qvx01/v1/";
constexpr char kFirstDayFileName[] = "first_day.txt";
constexpr char kFallbackLanguage[] = "English";
constexpr int kGroupCount = 100;

// A call that cannot be answered; it becomes the envelope's "errorCode".
struct BadParameter {
  std::string name;
};

// For use inside a method's payload, where Reply catches the BadParameter and names the parameter
// to the client.
template <class T>
T Require(const std::optional<T>& value, const char* name) {
  if (!value) throw BadParameter{name};
  return *value;
}

// Used while the routes are being set up, so a missing or damaged file stops the start instead of
// failing later calls.
template <class T>
T ReadJsonFile(const std::string& path) {
  std::string error;
  const std::optional<std::string> text = ReadTextFile(path, &error);
  if (!text) throw std::runtime_error("cannot read " + error);
  std::optional<T> value = ParseJsonAs<T>(*text, &error);
  if (!value) throw std::runtime_error(path + " is damaged: " + error);
  return std::move(*value);
}

// Kept twice, for a day lost would start the calendar again and take back every picture that arrived since.
Day FirstDay(const std::string& dataDir) {
  const std::string path = dataDir + "/" + kFirstDayFileName;
  std::optional<Day> stored;
  ReadKeptFile(path, [&stored](ByteView bytes) {
    // Only the eight digits are parsed, which leaves out the line break written after them. Text
    // that is no day is refused and leaves `stored` empty.
    stored = ParseDay(AsText(bytes).substr(0, 8));
    return stored.has_value();
  });
  if (stored) return *stored;
  const Day today = Today();
  if (const KeptFileWrite written = WriteKeptFile(path, AsBytes(DayText(today) + "\n")); !written) {
    // Going on without a saved day would let the next start choose a later one and shift every
    // picture's date.
    throw StoreError("cannot write " + path + ": " + written.file.message());
  }
  return today;
}

JsonObject RemoteConfig(const Catalogue& catalogue, const std::string& catalogueDir) {
  std::vector<std::string> names;
  // Category 0 stands for all pictures in Gallery::Page, so it leads the list. Categories Animals
  // (3) and Flowers (5) give "Animals,3|Flowers,5" as names and "0,3,5" as order.
  std::vector<int> order = {0};
  for (const CatalogueCategory& category : catalogue.categories) {
    names.push_back(fmt::format("{},{}", category.name, category.id));
    order.push_back(category.id);
  }
  const std::string videos = catalogueDir + "/" + kHouseVideosFileName;
  JsonObject config{
      {"set_func_category_name_id", fmt::to_string(fmt::join(names, "|"))},
      {"set_func_category_list", fmt::to_string(fmt::join(order, ","))},
      {"set_inner_video_ad_resource",
       WriteJson(FileExists(videos) ? ReadJsonFile<JsonArray>(videos) : JsonArray())},
  };
  const auto extra = JsonAs<JsonObject>(Settings::Get("server.remoteConfig")).value_or(JsonObject());
  // Added last, so a setting replaces a computed member of the same name.
  for (const auto& [key, value] : extra) config[key] = value;
  return config;
}

struct Texts {
  std::string version;
  JsonObject byKey;
};

std::map<std::string, Texts> ReadLanguages(const std::string& folder) {
  constexpr std::string_view kExtension = ".json";
  // The fallback is entered before any file is read, so looking it up in Localization cannot fail
  // even when the folder has no file for it.
  std::map<std::string, Texts> languages = {{kFallbackLanguage, {}}};
  const std::string prefix = folder + "/";
  for (const std::string& file : ListFiles(folder)) {
    if (!file.ends_with(kExtension)) continue;
    const auto texts = ReadJsonFile<JsonObject>(prefix + file);
    // "French.json" becomes the language "French". The version is a digest of the parsed and
    // rewritten texts, so a change of spacing in the file does not make clients fetch them again.
    languages[file.substr(0, file.size() - kExtension.size())] = {Md5Hex(AsBytes(WriteJson(texts))), texts};
  }
  return languages;
}

// The payloads of the methods. Immutable once made.
class Methods {
 public:
  Methods(const Catalogue& catalogue, const std::string& catalogueDir, Day firstDay)
      : m_gallery(catalogue.pictures, firstDay),
        m_config(RemoteConfig(catalogue, catalogueDir)),
        m_languages(ReadLanguages(catalogueDir + "/texts")) {}

  Json GalleryPage(const Request& request) const {
    const int categoryId = Require(ParseNumber<int>(request.Param("pic_type")), "pic_type");
    return m_gallery.Page(categoryId, Require(ParseDay(request.Param("start_date")), "start_date"));
  }

  Json Items(const Request& request) const { return m_gallery.Items(request.Param("items")); }

  Json Config(const Request&) const { return m_config; }

  // A client that holds the present version gets no texts.
  Json Localization(const Request& request) const {
    const std::string name = request.Param("language_key");
    if (name.empty()) throw BadParameter{"language_key"};
    const auto found = m_languages.find(name == "Chinese" ? "ChineseSimplified" : name);
    // An unknown language gets the fallback's texts, and the version compared below is then the
    // fallback's too.
    const Texts& texts = found != m_languages.end() ? found->second : m_languages.at(kFallbackLanguage);
    const bool isHeld =
        request.Param("language_version") == texts.version && request.Param("force_get") != "1";
    return JsonObject{{"version", texts.version}, {"language", isHeld ? JsonObject() : texts.byKey}};
  }

  // Evenly spread, and the same for a user every time without anything being stored.
  Json Group(const Request& request) const {
    const Bytes digest = Md5(AsBytes(request.Param("user_id")));
    // Three digest bytes make a number below 16,777,216, so the remainders are almost even. Bytes
    // 1, 2 and 3 give 66051 and so group 51. Another kGroupCount would move most users to other
    // groups.
    return JsonObject{{"groupId", (digest[0] << 16 | digest[1] << 8 | digest[2]) % kGroupCount}};
  }

 private:
  Gallery m_gallery;
  JsonObject m_config;
  std::map<std::string, Texts> m_languages;
};

using Method = Json (Methods::*)(const Request&) const;
// Each name is both the end of the route and the "apiName" in the reply.
constexpr std::pair<const char*, Method> kMethods[] = {
    {"gallery", &Methods::GalleryPage},       {"gItem", &Methods::Items}, {"config", &Methods::Config},
    {"localization", &Methods::Localization}, {"group", &Methods::Group},
};

Response Reply(const char* name, const std::function<Json()>& payload) {
  const int64_t startTime = Time::unixMilliseconds();
  JsonObject envelope{{"apiName", name}};
  try {
    Json data = payload();
    // Reached only when the payload succeeded, so an envelope has either "data" or an error, not
    // both.
    envelope["data"] = std::move(data);
  } catch (const BadParameter& bad) {
    envelope["errorCode"] = "400";
    envelope["errorMsg"] = "missing or malformed: " + bad.name;
  }
  const int64_t now = Time::unixMilliseconds();
  // The same instant in whole seconds and in milliseconds: 1700000000500 gives 1700000000 here.
  envelope["utcTime"] = now / 1000;
  envelope["utcMTime"] = now;
  envelope["serverCostTime"] = now - startTime;
  envelope["iso"] = Settings::GetString("server.country");

  const std::string text = WriteJson(envelope);
  if (!Settings::GetBool("server.encipherReplies")) return Response::Json(text);
  // The header tells enciphered replies from plain ones. The value() relies on the trial
  // encryption in AddConfigApiRoutes.
  return {.contentType = "text/plain",
          .body = AESCenter::Encrypt(text).value(),
          .headers = {{"is-encryption", "true"}}};
}

}  // namespace

void AddConfigApiRoutes(Router& router, const std::string& catalogueDir, const std::string& dataDir) {
  // Tries the key once, so that a bad one stops the start and not the first reply.
  if (Settings::GetBool("server.encipherReplies") && !AESCenter::Encrypt("")) {
    throw std::runtime_error("the setting keys.serverReply is no AES key");
  }
  const auto catalogue = ReadJsonFile<Catalogue>(catalogueDir + "/" + kCatalogueFileName);
  const auto methods = std::make_shared<const Methods>(catalogue, catalogueDir, FirstDay(dataDir));
  for (const auto& [name, method] : kMethods) {
    // Each handler shares ownership of the payloads, which must outlive this function.
    const auto answer = [methods, name = name, method = method](const Request& request) {
      return Reply(name, [&] { return std::invoke(method, *methods, request); });
    };
    router.Get(kPathPrefix + std::string(name), answer);
    router.Post(kPathPrefix + std::string(name), answer);
  }
}

}  // namespace hueloom::server
