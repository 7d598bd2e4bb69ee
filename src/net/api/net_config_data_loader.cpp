/*
 * Sends the config API's calls and turns their replies into typed results for the callers and for
 * the events on GameResponse::NetLoad. OnInit fixes the version strings that every call carries,
 * so it has to run before a request. A request merges its own fields with the common ones, hands
 * the call to NetDataLoader, and in the reply handler tests for failure, parses the payload and
 * reports. The user id and the attribution values are fetched when first needed and then kept.
 */
#include "net/api/net_config_data_loader.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/codec/enum_name.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "framework/util/parse_helper.h"
#include "net/api/net_data_loader.h"
#include "telemetry/attribution/appsflyer_center.h"

namespace hueloom {
namespace {

using Parser = NetConfigDataJsonParser;
using Result = NetConfigLoadResponseType;

// The same eight-digit layout that NetConfigDataJsonParser::ParseStrToDateTime reads.
constexpr char kDayFormat[] = "yyyyMMdd";
constexpr int kGroupTimeoutSeconds = 2;

std::string GetPlatformString() {
  switch (Application::platform()) {
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::Ios:
      return "Ios";
    // Desktop has no name of its own and leaves the switch for the fallback below.
    case RuntimePlatform::Desktop:
      break;
  }
  return "Hueloom";
}

// "7.5.0.123" gives "7.5.0"; a version of three parts or fewer stays whole.
std::string WithoutBuildNumber(const std::string& version) {
  const std::vector<std::string_view> parts = ParseHelper::Split(version, '.');
  return parts.size() > 3 ? fmt::format("{}.{}.{}", parts[0], parts[1], parts[2]) : version;
}

// Tests the transport result alone. A reply in which the server set an errorCode still counts as
// Success here, and its outcome then depends on whether the payload parses.
bool Failed(const NetDataLoadResponse& response) {
  return response.resultType != NetLoadResponseType::Success;
}

// The type_identity_t keeps the arguments out of deduction, so Args comes from the callback alone
// and nullptr or -1 converts to the type declared there. An empty callback is skipped.
template <class... Args>
void Answer(const std::function<void(Args...)>& onFinish, std::type_identity_t<Args>... args) {
  if (onFinish) onFinish(args...);
}

}  // namespace

void NetConfigDataLoader::OnInit() {
  const std::string version = SDKManager::Instance()->GetAppVersion();
  m_appVersion = WithoutBuildNumber(version);
  if (m_appVersion != version) {
    std::string digits = m_appVersion;
    std::erase(digits, '.');
    m_versionNumber = ParseHelper::TryParseInt(digits);
  }
  const std::string installVersion = GlobalData::InstallGameVersion();
  // With no install version on record, the running version is sent as the registered one.
  m_registerVersion = WithoutBuildNumber(installVersion.empty() ? version : installVersion);
}

void NetConfigDataLoader::AddDefaultParam(Params& param) {
  // Asked again on each call until the SDK gives an id, which is then kept for good.
  if (m_userId.empty()) m_userId = SDKManager::Instance()->GetSDKUserID();
  param["os_type"] = GetPlatformString();
  param["game_ver"] = m_appVersion;
  param["register_ver"] = m_registerVersion;
  // A player without a register date is sent with the current day.
  param["register_date"] =
      GlobalData::TryGetRegisterDateTime().value_or(DateTime::Now()).ToString(kDayFormat);
  param["game_date"] = DataHelper::GetDate().ToString(kDayFormat);
  param["game_actDay"] = std::to_string(GlobalData::activeDayCount());
  param["group_id"] = std::to_string(GlobalData::UserGroupId());
  param["user_id"] = m_userId.empty() ? editorUserId : m_userId;

  // Filled on the first call that finds attribution data and not refreshed after that. While the
  // dictionary is absent or empty, each call looks again.
  if (m_appsflyerParam.empty()) {
    for (const auto& member : AppsflyerCenter::GetDictionary().value_or(JsonObject())) {
      m_appsflyerParam[member.key()] = JsonText(member.value());
    }
  }
  for (const auto& [key, value] : m_appsflyerParam) {
    // A common parameter set above wins over an attribution value of the same key; the clash is
    // only logged.
    if (param.contains(key)) {
      Log::Warning("网络请求数据中已有key: {}", key);
    } else {
      param[key] = value;
    }
  }
}

FormFields NetConfigDataLoader::WithDefaultParam(const Params& own) {
  Params param;
  AddDefaultParam(param);
  // Written last, so a method's own value replaces a common or attribution value of the same key.
  for (const auto& [key, value] : own) param[key] = value;
  return {param.begin(), param.end()};
}

void NetConfigDataLoader::RequestGalleryPictureList(DateTime startDate, int picClassId, LoadType loadType,
                                                    bool isHideFinishPic,
                                                    const GalleryPageCallback& onFinish) {
  using Page = GalleryNetConfigLoadResponseType;
  const FormFields fields = WithDefaultParam({
      {"pic_type", std::to_string(picClassId)},
      {"start_date", startDate.ToString(kDayFormat)},
      {"hide_finish", isHideFinishPic ? "1" : "0"},
      {"resolu_width", std::to_string(Screen::width())},
  });
  // The same fields go into the URL query and into the form body. Only a full refresh asks the
  // loader to retry.
  const ConfigApiCall call{
      .method = "gallery", .param = fields, .formParam = fields, .retry = loadType == LoadType::RefreshAll};
  // Captures by value, since the reply can come after this method has returned and its reference
  // parameters are gone.
  NetDataLoader::Instance()->LoadNetConfigData(call, [=](const NetDataLoadResponse& response) {
    if (Failed(response)) return Answer(onFinish, Page::NetLoadError, picClassId, nullptr);
    const std::optional<TempData_GalleryPicList> page = Parser::ParseToGalleryPicList_New(response.jsonData);
    if (!page) return Answer(onFinish, Page::DataError, picClassId, nullptr);

    // Lives on the stack of this handler, so the pointer given to the callback is good only until
    // the callback returns; a receiver that needs the page later must copy it.
    const FinishLoadNetPictureDataListArgs args{loadType, page->isEnd, picClassId, page->picList};
    Answer(onFinish, Page::Success, picClassId, &args);
  });
}

void NetConfigDataLoader::RequestPlayerGroupConfig(
    const std::function<void(Result, NetLoadResponseType)>& onFinish) {
  const FormFields fields = WithDefaultParam({});
  // isNeedCheck makes this call subject to cooling: after a reply with an error or no content,
  // NetDataLoader refuses it for a while and the callback gets NetLoadError.
  const ConfigApiCall call{.method = "config", .param = fields, .formParam = fields, .isNeedCheck = true};
  NetDataLoader::Instance()->LoadNetConfigData(call, [onFinish](const NetDataLoadResponse& response) {
    if (Failed(response)) return Answer(onFinish, Result::NetLoadError, response.resultType);
    std::optional<TempData_GroupConfig> config = Parser::ParseToGroupConfig(response.jsonData);
    // Neither event is raised for a payload that is no object. An empty object passes as Success
    // with no settings, even though NetDataLoader starts cooling for it.
    if (!config) return Answer(onFinish, Result::DataError, response.resultType);

    const FinishLoadGroupConfigArgs args{std::move(config->globalConfig)};
    GameResponse::NetLoad::onFinishLoadGroupConfig.Raise(args);
    Answer(onFinish, Result::Success, response.resultType);
    GameResponse::NetLoad::onAfterFinishLoadGroupConfig.Raise(args);
  });
}

void NetConfigDataLoader::RequestLanguageConfig(
    SystemLanguage languageKey, const std::string& version, bool forceDo,
    const std::function<void(LanguageNetConfigLoadResponseType, NetLoadResponseType)>& onFinish) {
  const FormFields fields = WithDefaultParam({
      {"language_key", EnumName(languageKey)},
      {"language_version", version},
      {"force_get", forceDo ? "1" : "0"},
  });
  // Without isNeedCheck, an error or empty reply does not hold back the next language request.
  const ConfigApiCall call{.method = "localization", .param = fields, .formParam = fields};
  NetDataLoader::Instance()->LoadNetConfigData(call, [=](const NetDataLoadResponse& response) {
    if (Failed(response))
      return Answer(onFinish, LanguageNetConfigLoadResponseType::NetLoadError, response.resultType);

    // Carries the language that was asked for, so listeners can match the reply even if another
    // language has been requested since.
    const FinishLoadLanguageConfigArgs args{languageKey, Parser::ParseToLanaugeConfig(response.jsonData)};
    GameResponse::NetLoad::onFinishLoadLanguageConfig.Raise(args);
    Answer(onFinish, LanguageNetConfigLoadResponseType::Success, response.resultType);
    GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Raise(args);
  });
}

void NetConfigDataLoader::RequestMultiPictureConfig(
    const std::vector<std::string>& list,
    const std::function<void(Result, const FinishLoadPictureConfigArgs*)>& onFinish) {
  // The names are joined, so "a" and "b" travel as items "a,b". They go in the form body only,
  // which keeps the URL from growing with the list.
  const ConfigApiCall call{
      .method = "gItem",
      .formParam = WithDefaultParam({{"items", ParseHelper::ParseListToString(list, ",")}}),
      .isNeedCheck = true,
      .retry = false,
  };
  NetDataLoader::Instance()->LoadNetConfigData(call, [onFinish](const NetDataLoadResponse& response) {
    if (Failed(response)) return Answer(onFinish, Result::NetLoadError, nullptr);
    const std::optional<TempData_PicList> pictures = Parser::ParseToPicList(response.jsonData);
    if (!pictures) return Answer(onFinish, Result::DataError, nullptr);

    // Holds just the pictures that parsed, so it can be shorter than the list asked for. The
    // pointer passed below is valid only during the callback.
    const FinishLoadPictureConfigArgs args{pictures->picList};
    GameResponse::NetLoad::onFinishLoadPictureConfig.Raise(args);
    Answer(onFinish, Result::Success, &args);
    GameResponse::NetLoad::onAfterFinishLoadPictureConfig.Raise(args);
  });
}

void NetConfigDataLoader::RequestGroupId(const std::function<void(Result, int)>& onFinish) {
  // Goes out at priority Immediate2 with a two-second limit, and like the picture request it sends
  // its fields in the body only.
  const ConfigApiCall call{
      .method = "group",
      .formParam = WithDefaultParam({{"cKey", "QVXW"}}),
      .priority = LoadPriority::Immediate2,
      .timeout = NetLoadTimeoutInfo::FromStartTime(kGroupTimeoutSeconds),
  };
  NetDataLoader::Instance()->LoadNetConfigData(call, [onFinish](const NetDataLoadResponse& response) {
    if (Failed(response)) return Answer(onFinish, Result::NetLoadError, -1);
    // Read as text first, so 12 and "12" both give 12. A missing member gives an empty text and so
    // -1, the same as one that does not parse, and -1 is reported as DataError.
    const int groupId = ParseHelper::TryParseInt(Parser::GetKeyStrValue(response.jsonData, "groupId"), -1);
    Answer(onFinish, groupId == -1 ? Result::DataError : Result::Success, groupId);
  });
}

}  // namespace hueloom
