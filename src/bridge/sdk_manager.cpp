#include "bridge/sdk_manager.h"

#include <boost/algorithm/string/replace.hpp>

#include "app/startup/data_saver.h"
#include "bridge/android/sdk_android.h"
#include "bridge/ios/sdk_ios.h"
#include "bridge/message_table.h"
#include "bridge/native_reply.h"
#include "engine/application/application.h"
#include "engine/application/system_info.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "formats/string_encrypt.h"
#include "framework/util/debuger.h"

namespace hueloom {
namespace {

constexpr char kDeepLinkKey[] = "open_deeplink";

// Keeps empty parts.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
    parts.emplace_back(text.substr(0, end));
  }
  parts.emplace_back(text);
  return parts;
}

// Takes the value from a query piece that names `key`. Links spell the "+" of Base64 as "aohiaj".
bool ReadLinkValue(const std::string& piece, const std::string& key, std::string& value) {
  if (piece.find(key) == piece.npos) return false;
  const auto parts = Split(piece, key + "=");
  if (parts.size() >= 2) value = boost::replace_all_copy(parts[1], "aohiaj", "+");
  return true;
}

void DecipherIfPossible(std::string& value) {
  const std::string plain = StringEncrypt::Decrypt(value, SConfig::STRINGENCRYPTIONKEY()).value_or("");
  if (!plain.empty()) value = plain;
}

SDKManager* AddBridgeTo(SceneObject& object) {
  switch (Application::platform()) {
    case RuntimePlatform::Android:
      return object.AddComponent<SDK_Android>();
    case RuntimePlatform::Ios:
      return object.AddComponent<SDK_IOS>();
    default:
      return object.AddComponent<SDKManager>();
  }
}

}  // namespace

SDKManager* SDKManager::Instance() {
  if (_gameIsQuitting) {
    Log::Warning("hueloom::SDKManager singleton already destroyed! returning null.");
    return nullptr;
  }
  const std::lock_guard guard(_lock);
  if (!_instance) _instance = World::FindComponent<SDKManager>();
  if (!_instance) {
    SceneObject* object = SceneObject::Create(kObjectName);
    _instance = AddBridgeTo(*object);
    World::KeepAcrossScenes(object);
    const SDKManager& bridge = *_instance;
    Debuger::Log(ShortTypeName(typeid(bridge)) + " is instance");
  }
  return _instance;
}

void SDKManager::OnDestroy() {
  _gameIsQuitting = true;
}

void SDKManager::ReceiveMessage(std::string_view method, Text text) {
  Guarded(method, [&] {
    if (!Dispatch(method, text)) Log::Error("{} has no receiver for the message {}", kObjectName, method);
  });
}

bool SDKManager::Dispatch(std::string_view method, Text text) {
  static const MessageTable<SDKManager> kMessages = {
      {"OnRewaredVideoCompleted", &SDKManager::OnRewaredVideoCompleted},
      {"onVideoComplete", &SDKManager::onVideoComplete},
      {"onVideoFailed", &SDKManager::onVideoFailed},
      {"DisplayAdFailed", &SDKManager::DisplayAdFailed},
      {"OnADRevenueMsg", &SDKManager::OnADRevenueMsg},
      {"GetAdServerConfig", &SDKManager::GetAdServerConfig},
      {"onUMPConsentComplete", &SDKManager::onUMPConsentComplete},
      {"OnAppsflyerData", &SDKManager::OnAppsflyerData},
      {"OnApplicationFocusBefore", &SDKManager::OnApplicationFocusBefore},
      {"OnApplicationReceiveMemoryWarning", &SDKManager::OnApplicationReceiveMemoryWarning},
      {"OnApplicationReceiveTrimMemory", &SDKManager::OnApplicationReceiveTrimMemory},
      {"OnNativeLogICallback", &SDKManager::OnNativeLogICallback},
      {"OnNativeLogWCallback", &SDKManager::OnNativeLogWCallback},
      {"OnNativeLogECallback", &SDKManager::OnNativeLogECallback},
      {"TurnFromFbCallBack", &SDKManager::TurnFromFbCallBack},
      {"TurnFromFirebaseCallBack", &SDKManager::TurnFromFirebaseCallBack},
      {"OnLoginResultMessage", &SDKManager::OnLoginResultMessage},
      {"OnUpdateOrAddData", &SDKManager::OnUpdateOrAddData},
      {"OnSaveToPhotoAlbumResultMessage", &SDKManager::OnSaveToPhotoAlbumResultMessage},
      {"OnSaveVideoToAlbumResultMessage", &SDKManager::OnSaveVideoToAlbumResultMessage},
      {"OnSharePictureResult", &SDKManager::OnSharePictureResult},
      {"OnShareVideoResult", &SDKManager::OnShareVideoResult},
      {"OnCreateVideoResult", &SDKManager::OnCreateVideoResult},
      {"OnCreateVideoProgress", &SDKManager::OnCreateVideoProgress},
      {"OnImagePickerMessage", &SDKManager::OnImagePickerMessage},
      {"OnCheckIsAllowNotificationMessage", &SDKManager::OnCheckIsAllowNotificationMessage},
      {"OnRequestADPermissionResultMessage", &SDKManager::OnRequestADPermissionResultMessage},
  };
  return Deliver(kMessages, *this, method, text);
}

void SDKManager::TurnFromFbCallBack(Text message) {
  if (message.empty()) return;
  Log::Info("Recieve from fb ori data: {}", message);
  const std::string link = boost::replace_all_copy(message, "&amp;", "&");
  const auto parts = Split(link, "hueloom?");
  if (parts.size() < 2) return Log::Error("fb data error: {}", link);
  if (parts[1].empty()) return;
  const auto pieces = Split(parts[1], "&");
  if (pieces.size() < 2) return Log::Error("fb real data error: {}", link);

  for (const std::string& piece : pieces) {
    if (!ReadLinkValue(piece, "c_Event_id", mFbEventID)) ReadLinkValue(piece, "c_type", mFbType);
  }
  if (mFbEventID.empty()) return Log::Error("fb end data error: {}", GetFacebookDPInfo());
  DecipherIfPossible(mFbType);
  DecipherIfPossible(mFbEventID);

  if (!onRecieveMsgFromFb.hasListeners()) return;
  onRecieveMsgFromFb.Raise({mFbEventID, mFbType});
  Log::Info("Have deeplink data: eventId={}, eventType={}", mFbEventID, mFbType);
  mFbEventID.clear();
  mFbType.clear();
}

void SDKManager::TurnFromFirebaseCallBack(Text info) {
  const auto parts = Split(info, ",");
  if (parts.size() != 2 || parts[0] != kDeepLinkKey || parts[1].empty()) return;
  if (!onRecieveMsgFromFb.hasListeners()) return;
  onRecieveMsgFromFb.Raise({parts[1], ""});
  Log::Info("redirection to action onRecieveMsgFromFb when app on background");
}

void SDKManager::DeferredDeepLinkCall(Text args) {
  onRecieveMsgFromFb.Raise({args, ""});
}

void SDKManager::DealOpenExtraData(const TextMap& map) {
  const auto link = map.find(kDeepLinkKey);
  if (link == map.end() || link->second.empty() || !onRecieveMsgFromFb.hasListeners()) return;
  onRecieveMsgFromFb.Raise({link->second, ""});
  Log::Info("redirection to action onRecieveMsgFromFb");
}

std::string SDKManager::GetOSVersion() {
  return SystemInfo::operatingSystem();
}

void SDKManager::Log(Text log) {
  Log::Write(LogLevel::Info, log);
}

void SDKManager::OnApplicationFocusBefore() {
  if (DataSaver* saver = DataSaver::Instance()) saver->SaveData();
}

void SDKManager::OnNativeLogICallback(Text info) {
  Log::Write(LogLevel::Info, info);
}

void SDKManager::OnNativeLogWCallback(Text info) {
  Log::Write(LogLevel::Warning, info);
}

void SDKManager::OnNativeLogECallback(Text info) {
  Log::Write(LogLevel::Error, info);
}

void SDKManager::OpenUrl(Text url) {
  if (url.empty()) return;
  CallWillShowSystemWindowEvent();
  Application::OpenURL(url);
}

void SDKManager::TurnToFaceBook(Text url) {
  if (url.empty()) return Log::Error("SDKManager: TurnToFaceBook(): url is empty !");
  const auto parts = Split(url, "|hueloom|");
  if (parts.size() < 2) return Log::Error("SDKManager: TurnToFaceBook(): url is incorrect! url = {}", url);

  const bool opensInApp = IsInstallApp(AppType::Facebook) &&
                          Application::platform() != RuntimePlatform::Ios &&
                          parts[0] == Settings::GetString("native.socialPageId");
  const std::string target = opensInApp ? "fb://page/" + parts[0] : parts[1];
  if (target.empty()) return;
  OpenUrl(target);
  Log::Info("open fb by url = {}", target);
}

// By value, like the other callbacks of the bridge, for an override keeps it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void SDKManager::CheckIsAllowNotification(FlagCallback onResult) {
  onResult(true);
}

void SDKManager::VideoPlayFailed(Action callback) {
  mPlayFailed.Clear();
  if (callback) mPlayFailed.Add(std::move(callback));
}

bool SDKManager::IsCanPlayVideo(Text) {
  return Application::platform() == RuntimePlatform::Android;
}

bool SDKManager::GetAdServerConfig(Text data) {
  std::optional<TextMap> config;
  if (!data.empty()) {
    const std::optional<Json> json = ParseJson(data);
    const auto isText = [](const auto& member) { return member.value().is_string(); };
    if (json && json->is_object() && std::ranges::all_of(json->get_object(), isText)) {
      config = JsonAs<TextMap>(*json);
    } else {
      Log::Error("广告服务器配置数据解析失败, data = {}", data);
    }
  }
  onSDKReceiveServerConfig.Raise(config);
  return false;
}

void SDKManager::OnAppsflyerData(Text data) {
  if (!data.empty()) onAppsflyerData.Raise(data);
}

void SDKManager::SharePicture(Text imagePath, ShareCallback onResult) {
  mSharePictureCallback = std::move(onResult);
  DoSharePicture(imagePath);
}

void SDKManager::ShareVideo(Text videoPath, ShareCallback onResult) {
  mShareVideoCallback = std::move(onResult);
  DoShareVideo(videoPath);
}

}  // namespace hueloom
