#pragma once

#include "bridge/ios/ios_documents.h"
#include "bridge/ios/ios_interface.h"
#include "bridge/sdk_phone.h"

namespace hueloom {

// The iOS half of the bridge.
class SDK_IOS final : public SDK_Phone {
 public:
  // The host view. Its coming and going is what pauses and resumes the game on iOS.
  Event<> onEngineViewWillAppearCallback;
  Event<> OnEngineViewDidAppearCallback;
  Event<> OnEngineViewWillDisappearCallback;
  Event<> OnEngineViewDidDisappearCallback;

  // Start-up and launch.
  Event<std::string> onAdjustDeferredDeeplinkCallback;
  bool InitSDKManager() override;
  void MarkGameInitFinish(Text) override { IOSInterface::OnEngineGameInitFinish(); }
  int GetEnterType() override;
  std::string TryGetAppOpenURLParam() override { return IOSInterface::GetAppOpenURLParam().value_or(""); }
  std::string TryGetAppPushLaunchParam(Text key) override {
    return IOSInterface::GetAppPushLaunchParam(key).value_or("");
  }

  // The device.
  std::string GetAppVersion() override { return IOSInterface::getAppVersion().value_or(""); }
  std::string GetSDKVersion() override { return IOSInterface::getSDKVersion().value_or(""); }
  std::string GetSDKUserID() override { return IOSInterface::getSDKUserID().value_or(""); }
  std::string GetFPID() override { return IOSInterface::getSDKfpid().value_or(""); }
  bool CanGetIDFA() override { return IOSInterface::canGetIDFA(); }
  std::string GetIDFA() override { return IOSInterface::GetIDFA().value_or(""); }
  int64_t GetFreeStorageSpace() override { return IOSInterface::getFreeStorageSpace(); }
  int64_t GetTotalStorageSpace() override { return IOSInterface::getTotalStorageSpace(); }
  void DeviceVibrate(DeviceVibrateLevel level) override {
    IOSInterface::deviceVibrate(static_cast<int>(level));
  }
  void SetB2BFlag(bool isOpen) override { IOSInterface::SetB2BFlag(isOpen); }
  bool IsInstallApp(AppType app) override {
    return app == AppType::Facebook && IOSInterface::IsInstallApp("fb://");
  }
  bool OpenApp(Text appSchemeName) override { return IOSInterface::OpenApp(appSchemeName); }
  void Log(Text log) override { IOSInterface::Log(log); }

  // Stored strings. The native preferences are the only store that iOS has.
  void SetSqliteString(Text key, Text value) override { NativePlayerPrefs_SetString(key, value); }
  std::optional<std::string> GetSqliteString(Text key, Text defaultValue) override {
    return NativePlayerPrefs_GetString(key).value_or(defaultValue);
  }
  void NativePlayerPrefs_SetString(Text key, Text value) override {
    IOSInterface::PlayerPrefs_SetString(key, value);
  }
  std::optional<std::string> NativePlayerPrefs_GetString(Text key) override {
    return IOSInterface::PlayerPrefs_GetString(key);
  }
  void NativePlayerPrefs_Save() override { IOSInterface::PlayerPrefs_Save(); }

  // System pages.
  void OpenWebView(Text url, Text title) override;
  void SendEMail(Text target, Text title, Text content) override;
  void TurnToRate() override;
  void ShowSystemMsgWindow(Text title, Text content) override;
  void GoToSystemSetting(GoToSystemSettingType type) override;

  // Permissions and consent.
  void CheckIsAllowNotification(FlagCallback onResult) override;
  void OnCheckIsAllowNotificationMessage(Text resultStr) override;
  bool NeedProcessADPermission() override { return IOSInterface::NeedProcessADPermission(); }
  bool CheckAdvertisingTrackingEnabled() override { return IOSInterface::CheckAdvertisingTrackingEnabled(); }
  bool CanRequestADPermission() override { return IOSInterface::CanRequestADPermission(); }
  bool IsGrantADPermission() override { return IOSInterface::IsGrantADPermission(); }
  void RequestADPermission(FlagCallback onResult) override;
  void OnRequestADPermissionResultMessage(Text resultStr) override;
  bool IsGDPRUser() override { return IOSInterface::IsGDPRUser(); }
  void ShowUMPConsentView() override { IOSInterface::ShowUMPConsentView(); }
  void SetPersonalizedAds(bool flag) override { IOSInterface::setPersonalizedAds(flag); }

  // Ads.
  void StartAdLogic() override { IOSInterface::startAD(); }
  void SetAutoLoadAdEnable(bool isEnable) override { IOSInterface::SetAutoLoadAdEnable(isEnable); }
  void LoadInterstitialAd() override { IOSInterface::LoadInterstitialAD(); }
  void LoadVideoAd() override { IOSInterface::LoadVideoAD(); }
  void LoadOpenAd() override { IOSInterface::LoadOpenAD(); }
  ReadyAds GetVideoAdsReadyInfo() override;
  ReadyAds GetInterstitialAdsReadyInfo() override;
  ReadyAds GetOpenAdsReadyInfo() override;
  bool IsCanShowBanner() override { return IOSInterface::isBannerReady(); }
  bool ShowOrHideBannerAD(bool flag, SDKTargetLayout pos) override;
  int GetADBannerHeight() override { return IOSInterface::getADBannerHeight(); }
  bool IsCanShowInterstitialAD(Text param) override { return IOSInterface::isInterstitialReady(param); }
  bool ShowInterstitialAD(const std::optional<std::string>& param, int coolDown, int timeCD) override;
  bool IsCanPlayVideo(Text param) override { return IOSInterface::isRewardVideoReady(param); }
  bool ShowRewardVideo(Text param) override;
  bool IsCanShowOpenAd() override { return IOSInterface::isOpenAdReady(); }
  bool ShowOpenAd() override;
  void HiddenAllAds() override { IOSInterface::HiddenAllAds(); }
  void TriggerDebugMsg(Text msg) override { IOSInterface::TriggerDebugMsg(msg); }
  void onVideoComplete(Text args) override;
  void OnADRevenueMsg(Text msg) override;

  // Analytics.
  void SetTGATimestamp(int64_t timestamp) override {
    IOSInterface::setThinkingDataTimestamp(std::to_string(timestamp));
  }

  // Sign-in.
  void Login(LoginPlatformType type, Text firebaseCollectionName) override;
  bool Logout(LogoutPlatformType type) override { return IOSInterface::Logout(static_cast<int>(type)); }
  bool IsAppleLoginSupport() override { return IOSInterface::IsAppleLoginSupport(); }
  void SetUserIDToSDK(Text userID) override;
  void OnLoginResultMessage(Text resultStr) override;

  // Cloud documents.
  void GetUserInfo(UserInfoCallback callback) override { m_documents.GetUserInfo(std::move(callback)); }
  void GetStoreData(Text collection, Text key, GetDataCallback callback) override {
    m_documents.GetStoreData(collection, key, callback);
  }
  void DeleteStoreData(Text collection, DeleteDataCallback callback) override {
    m_documents.DeleteStoreData(collection, std::move(callback));
  }
  void UpdateOrAddData(Text collection, Text key, const Json& value, bool valueIsJsonStr, Text customData,
                       UpdateDataCallback callback) override {
    m_documents.UpdateOrAddData(collection, key, value, valueIsJsonStr, customData, callback);
  }
  void UpdateOrAddBatchData(Text collection, Text json, Text customData,
                            UpdateDataCallback callback) override {
    m_documents.UpdateOrAddBatchData(collection, json, customData, callback);
  }
  void AddDocumentListener(Text collection, DocumentListener callback) override {
    m_documents.AddDocumentListener(collection, callback);
  }
  void RemoveDocumentListener(Text collection, DocumentListener) override {
    m_documents.RemoveDocumentListener(collection);
  }

  // Album, sharing and video.
  void SaveToPhotoAlbum(ByteView imageBytes) override;
  void SaveToPhotoAlbum(Text, ByteView imageBytes) override { SaveToPhotoAlbum(imageBytes); }
  void SaveVideoToAlbum(Text videoPath) override;
  void ShowImagePicker(int width, int height, Text outputFolderPath) override {
    IOSInterface::ShowImagePicker(width, height, outputFolderPath);
  }
  void OnSaveToPhotoAlbumResultMessage(Text resultStr) override;
  void OnImagePickerMessage(Text resultStr) override;
  void OnSharePictureResult(Text msg) override;
  void OnShareVideoResult(Text msg) override;
  void CreateVideo(Text imageFramePath, Text outputPath, int fps, Text otherInfo) override;
  void StartRecordFrame(Text outputPath, int width, int height, int fps) override {
    IOSInterface::StartRecordVideoFrame(outputPath, width, height, fps);
  }
  void UpdateRecordFrame(Text path) override { IOSInterface::UpdateRecordVideoFrame(path); }
  void StopRecordAction() override { IOSInterface::StopRecordVideoFrame(); }

 private:
  bool Dispatch(std::string_view method, Text text) override;
  void OnAdjustDeferredDeeplinkMsg(Text link) { onAdjustDeferredDeeplinkCallback.Raise(link); }
  void OnEngineViewWillAppear() { RaiseViewEvent(onEngineViewWillAppearCallback, __func__); }
  void OnEngineViewDidAppear() { RaiseViewEvent(OnEngineViewDidAppearCallback, __func__); }
  void OnEngineViewWillDisappear() { RaiseViewEvent(OnEngineViewWillDisappearCallback, __func__); }
  void OnEngineViewDidDisappear() { RaiseViewEvent(OnEngineViewDidDisappearCallback, __func__); }
  static void RaiseViewEvent(const Event<>& event, std::string_view message);

  bool DoWriteFile(Text path, ByteView bytes) override { return IOSInterface::WriteAllBytes(path, bytes); }
  void DoSharePicture(Text imagePath) override;
  void DoShareVideo(Text videoPath) override;
  void DoSendFlurryEvent(Text eventName, const AnalyticsMap& map) override;
  void DoSendProperty(Text key, Text value, SDKPropertyType type) override;
  void DoSendLaunchEvent(Text key, const AnalyticsMap& map, Text oldValue) override;
  void DoSendRecomentEvent(Text eventName, const std::optional<AnalyticsMap>& map) override;
  void DoSendErrorExceptionEvent(Text eventName, const AnalyticsMap& map) override;
  void DoSendAdjustEvent(Text eventToken, const TextMap& map) override;

  IOSDocuments m_documents{onUpdateOrAddDataGlobalCallback};
  FlagCallback m_CheckIsAllowNotificationCallback;
  FlagCallback _requestADPermissionCallback;
};

}  // namespace hueloom
