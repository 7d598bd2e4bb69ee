#include "bridge/ios/sdk_ios.h"

#include "bridge/message_table.h"
#include "bridge/native_reply.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "framework/util/debuger.h"

namespace hueloom {
namespace {

using NullableText = IOSInterface::NullableText;

SDKManager::ReadyAds ReadReadyAds(const NullableText& json, std::string_view operation) {
  if (!json || json->empty()) return std::nullopt;
  std::string error;
  auto ready = ParseJsonAs<std::vector<int>>(*json, &error);
  if (!ready) Log::Error("SDK_IOS: {}(): Parse Error: msg = {}, json = {}", operation, error, *json);
  return ready;
}

NullableText JsonOrNull(const AnalyticsMap& map) {
  return map.empty() ? NullableText() : AnalyticsJson(map);
}

ShareResult DecodeShareResult(std::string_view code) {
  using enum ShareResult;
  return Decode<ShareResult>(code, {{"0", Success}, {"2", Cancel}}).value_or(Failed);
}

ImagePickItemInfo ReadPickedImage(const std::string& message) {
  using enum ImagePickResultType;
  using enum ImagePickFileType;
  ImagePickItemInfo info;
  info.resultType = Failed_Other;
  if (message.empty()) return info;

  const NativeReply reply(message);
  info.resultType = Decode<ImagePickResultType>(reply.Text("resultCode"),
                                                {{"0", Success}, {"1", Cancel}, {"2", Failed_FileTooLarge}})
                        .value_or(Failed_Other);
  info.filePath = reply.Text("filePath");
  info.thumbnailFilePath = reply.Text("thumbnailFilePath");
  info.fileType = Decode<ImagePickFileType>(reply.Text("fileType"), {{"1", Image}, {"2", Video}, {"3", Gif}})
                      .value_or(Unknow);
  return info;
}

// Empties the slot first, so that the callback may ask again.
void AnswerOnce(FlagCallback& slot, const std::string& code) {
  std::exchange(slot, nullptr)(code == "1");
}

}  // namespace

bool SDK_IOS::Dispatch(std::string_view method, Text text) {
  static const MessageTable<SDK_IOS> kMessages = {
      {"OnAdjustDeferredDeeplinkMsg", &SDK_IOS::OnAdjustDeferredDeeplinkMsg},
      {"OnEngineViewWillAppear", &SDK_IOS::OnEngineViewWillAppear},
      {"OnEngineViewDidAppear", &SDK_IOS::OnEngineViewDidAppear},
      {"OnEngineViewWillDisappear", &SDK_IOS::OnEngineViewWillDisappear},
      {"OnEngineViewDidDisappear", &SDK_IOS::OnEngineViewDidDisappear},
  };
  static const MessageTable<IOSDocuments> kDocumentMessages = {
      {"__OnGetStoreDataCallback", &IOSDocuments::OnGetStoreDataCallback},
      {"__OnDeleteStoreDataCallback", &IOSDocuments::OnDeleteStoreDataCallback},
      {"__OnGetCurrentLoginUserInfoCallback", &IOSDocuments::OnGetCurrentLoginUserInfoCallback},
      {"__OnUpdateOrAddDataCallback", &IOSDocuments::OnUpdateOrAddDataCallback},
      {"__OnDocumentListenerCallback", &IOSDocuments::OnDocumentListenerCallback},
  };
  return Deliver(kMessages, *this, method, text) || Deliver(kDocumentMessages, m_documents, method, text) ||
         SDKManager::Dispatch(method, text);
}

void SDK_IOS::RaiseViewEvent(const Event<>& event, std::string_view message) {
  event.Raise();
  Log::Info("------------------------{}", message);
}

bool SDK_IOS::InitSDKManager() {
  IOSInterface::initSDK();
  return true;
}

int SDK_IOS::GetEnterType() {
  if (IOSInterface::IsEnterFromLocalNotification()) return 0;
  return IOSInterface::IsEnterFromRemoteNotification() ? 2 : 1;
}

void SDK_IOS::OpenWebView(Text url, Text) {
  if (url.empty()) return;
  CallWillShowSystemWindowEvent();
  IOSInterface::OpenWebView(url);
}

void SDK_IOS::SendEMail(Text target, Text title, Text content) {
  CallWillShowSystemWindowEvent();
  // The native side escapes the three texts.
  IOSInterface::OpenURL(fmt::format("mailto:{}?subject={}&body={}", target, title, content));
}

void SDK_IOS::TurnToRate() {
  OpenUrl("itms-apps://itunes.apple.com/app/id" + Settings::GetString("native.appStoreId"));
}

void SDK_IOS::ShowSystemMsgWindow(Text title, Text content) {
  CallWillShowSystemWindowEvent();
  IOSInterface::ShowAlertView(title, content);
}

void SDK_IOS::GoToSystemSetting(GoToSystemSettingType type) {
  CallWillShowSystemWindowEvent();
  IOSInterface::GoToSystemSetting(static_cast<int>(type));
}

void SDK_IOS::CheckIsAllowNotification(FlagCallback onResult) {
  m_CheckIsAllowNotificationCallback = std::move(onResult);
  IOSInterface::CheckIsAllowNotification();
}

void SDK_IOS::OnCheckIsAllowNotificationMessage(Text resultStr) {
  AnswerOnce(m_CheckIsAllowNotificationCallback, resultStr);
}

void SDK_IOS::RequestADPermission(FlagCallback onResult) {
  CallWillShowSystemWindowEvent();
  _requestADPermissionCallback = std::move(onResult);
  IOSInterface::RequestADPermission();
}

void SDK_IOS::OnRequestADPermissionResultMessage(Text resultStr) {
  AnswerOnce(_requestADPermissionCallback, resultStr);
}

SDKManager::ReadyAds SDK_IOS::GetVideoAdsReadyInfo() {
  return ReadReadyAds(IOSInterface::getRewardReadyAds(), __func__);
}

SDKManager::ReadyAds SDK_IOS::GetInterstitialAdsReadyInfo() {
  return ReadReadyAds(IOSInterface::getInterstitialReadyAds(), __func__);
}

SDKManager::ReadyAds SDK_IOS::GetOpenAdsReadyInfo() {
  return ReadReadyAds(IOSInterface::getOpenADReadyAds(), __func__);
}

bool SDK_IOS::ShowOrHideBannerAD(bool flag, SDKTargetLayout) {
  flag ? IOSInterface::showADBannar() : IOSInterface::hideADBannar();
  return true;
}

bool SDK_IOS::ShowInterstitialAD(const std::optional<std::string>& param, int coolDown, int timeCD) {
  IOSInterface::showInterstitialAD(param, coolDown, timeCD);
  return true;
}

bool SDK_IOS::ShowRewardVideo(Text param) {
  IOSInterface::showRewardVideo(param);
  return true;
}

bool SDK_IOS::ShowOpenAd() {
  IOSInterface::ShowOpenAd();
  return true;
}

void SDK_IOS::onVideoComplete(Text args) {
  SDKManager::onVideoComplete(args);
  Debuger::Log("reward video play complete");
}

void SDK_IOS::OnADRevenueMsg(Text msg) {
  if (!onADRevenue.hasListeners()) return;
  if (const auto info = ReadRevenue(msg, {"adFormat", "revenue"}, "SDK_IOS")) onADRevenue.Raise(*info);
}

void SDK_IOS::DoSendFlurryEvent(Text eventName, const AnalyticsMap& map) {
  if (!map.empty()) IOSInterface::sendFlurryEvent(eventName, AnalyticsJson(map));
}

void SDK_IOS::DoSendProperty(Text key, Text value, SDKPropertyType type) {
  switch (type) {
    case SDKPropertyType::SetOnceProperty:
      return IOSInterface::setOnceProperty(key, value);
    case SDKPropertyType::SetAddedProperty:
      return IOSInterface::setAddedProperty(key, value);
    case SDKPropertyType::SetUserProperty:
      if (!key.empty() && !value.empty()) IOSInterface::setUserProperty(AnalyticsJson({{key, value}}));
  }
}

void SDK_IOS::DoSendLaunchEvent(Text key, const AnalyticsMap& map, Text oldValue) {
  IOSInterface::sendFirebaseEvent(key, JsonOrNull(map), oldValue);
}

void SDK_IOS::DoSendRecomentEvent(Text eventName, const std::optional<AnalyticsMap>& map) {
  IOSInterface::sendRecomentEvent(eventName, map ? JsonOrNull(*map) : std::nullopt);
}

void SDK_IOS::DoSendErrorExceptionEvent(Text eventName, const AnalyticsMap& map) {
  if (!map.empty()) IOSInterface::sendErrorExceptionEvent(eventName, AnalyticsJson(map));
}

void SDK_IOS::DoSendAdjustEvent(Text eventToken, const TextMap& map) {
  IOSInterface::sendAdjustEvent(eventToken, map.empty() ? NullableText() : ToJsonText(map));
}

void SDK_IOS::Login(LoginPlatformType type, Text firebaseCollectionName) {
  CallWillShowSystemWindowEvent();
  IOSInterface::SetFirebaseCollectionName(firebaseCollectionName);
  IOSInterface::Login(static_cast<int>(type));
}

void SDK_IOS::SetUserIDToSDK(Text userID) {
  if (!userID.empty()) IOSInterface::setUserID(userID);
}

void SDK_IOS::OnLoginResultMessage(Text resultStr) {
  if (const auto info = ReadIOSLoginReply(resultStr)) CallLoginResult(*info);
}

void SDK_IOS::SaveToPhotoAlbum(ByteView imageBytes) {
  if (imageBytes.empty()) return;
  CallWillShowSystemWindowEvent();
  IOSInterface::SaveToPhotoAlbum(imageBytes);
}

void SDK_IOS::SaveVideoToAlbum(Text videoPath) {
  if (videoPath.empty()) return;
  CallWillShowSystemWindowEvent();
  IOSInterface::SaveVideoToAlbum(videoPath);
}

void SDK_IOS::OnSaveToPhotoAlbumResultMessage(Text resultStr) {
  if (const auto result = DecodeAlbumResult(resultStr)) OnSaveToPhotoAlbumResult(*result);
}

void SDK_IOS::OnImagePickerMessage(Text resultStr) {
  OnImagePickerResult(ReadPickedImage(resultStr));
}

void SDK_IOS::DoSharePicture(Text imagePath) {
  if (imagePath.empty()) return;
  CallWillShowSystemWindowEvent();
  IOSInterface::SharePicture(imagePath);
}

void SDK_IOS::DoShareVideo(Text videoPath) {
  if (videoPath.empty()) return;
  CallWillShowSystemWindowEvent();
  IOSInterface::ShareVideo(videoPath);
}

void SDK_IOS::OnSharePictureResult(Text msg) {
  mSharePictureCallback(DecodeShareResult(msg));
}

void SDK_IOS::OnShareVideoResult(Text msg) {
  mShareVideoCallback(DecodeShareResult(msg));
}

void SDK_IOS::CreateVideo(Text imageFramePath, Text outputPath, int fps, Text otherInfo) {
  if (imageFramePath.empty() || outputPath.empty()) return;
  IOSInterface::CreateVideo(imageFramePath, outputPath, fps, otherInfo);
}

}  // namespace hueloom
