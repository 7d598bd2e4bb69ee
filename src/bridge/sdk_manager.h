#pragma once

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "bridge/bridge_records.h"
#include "engine/core/bytes.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

// The defaults below ignore their arguments, whose names are the documentation. Callbacks come by value,
// for the overrides keep them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// NOLINTBEGIN(performance-unnecessary-value-param)

namespace hueloom {

// The one door to the phone's native services. This class is the bridge of a platform without any: every
// operation answers a harmless default. SDK_Android and SDK_IOS override what their platform offers.
//
// Main thread only. No operation fails its caller. Answers that take time come back as messages, and every
// event and callback is raised inside the call or message that causes it.
class SDKManager : public Component {
 public:
  using Text = const std::string&;
  using ReadyAds = std::optional<std::vector<int>>;

  static constexpr char kObjectName[] = "(singleton)SDKManager";

  // Made on first use, for the running platform. Null once it has been destroyed, so code that can run
  // during shutdown must test the answer.
  static SDKManager* Instance();

  // Where the native side's messages arrive. One that is unknown or cannot be read is logged and dropped.
  void ReceiveMessage(std::string_view method, Text text = {});

  // Raised just before system UI covers the game.
  static inline Event<> onWillShowSystemWindow;
  static inline Event<std::optional<TextMap>> onSDKReceiveServerConfig;
  static inline Event<> onDisplayAdFailed;
  static inline std::vector<std::string> SDKInitResult;

  // Start-up and launch.
  virtual bool InitSDKManager() { return true; }
  virtual void MarkGameInitFinish(Text gameInfo) {}
  virtual bool CheckSingleSDKState(Text id) { return false; }
  virtual int GetEnterType() { return 1; }
  virtual std::optional<std::string> GetEnterArgs() { return std::nullopt; }
  virtual std::string TryGetAppOpenURLParam() { return {}; }
  virtual std::string TryGetAppPushLaunchParam(Text key) { return {}; }
  virtual void ForceExit() {}

  // Deep links.
  Event<SDKFbReturnMsg> onRecieveMsgFromFb;
  Event<std::string> OnDeferredDeepLinkCallBack;
  std::string mFbEventID;
  std::string mFbType;
  virtual std::string GetFacebookDPInfo() { return "empty"; }
  virtual std::string GetDeepLinkInfo() { return {}; }
  virtual void TurnFromFbCallBack(Text message);
  void TurnFromFirebaseCallBack(Text info);
  void DeferredDeepLinkCall(Text args);
  void DealOpenExtraData(const TextMap& map);

  // The device.
  Event<> onApplicationReceiveMemoryWarning;
  Event<int> onApplicationReceiveTrimMemory;
  virtual bool IsNativeLoadSuccess() { return false; }
  virtual int GetOSIntVersion() { return 29; }
  virtual std::string GetOSVersion();
  virtual int GetAppVersionCode() { return 2730; }
  virtual std::string GetAppVersion() { return "6.9.0.editor"; }
  virtual std::string GetSDKVersion() { return "no sdk"; }
  virtual std::string GetSDKUserID() { return "unknown"; }
  virtual std::string GetFPID() { return "fpid_editor"; }
  virtual std::string GetGAID() { return {}; }
  virtual bool CanGetIDFA() { return false; }
  virtual std::string GetIDFA() { return {}; }
  virtual int64_t GetFreeStorageSpace() { return -1; }
  virtual int64_t GetTotalStorageSpace() { return -1; }
  virtual int64_t GetFreeMemorySpace() { return -1; }
  virtual bool IsTablet() { return false; }
  virtual bool IsLowDevice() { return false; }
  virtual int GetPXByDP(int dpValue) { return -1; }
  virtual void DeviceVibrate(DeviceVibrateLevel vibrateLevel) {}
  virtual void SetScreenAutoLock(bool isAutoLock) {}
  virtual void CopyToClipboard(Text str) {}
  virtual void SetInstallTime(int64_t timestamp) {}
  virtual void SetB2BFlag(bool isOpen) {}
  virtual bool IsInstallApp(AppType app) { return false; }
  virtual bool OpenApp(Text appSchemeName) { return false; }
  virtual void Log(Text log);
  void OnApplicationFocusBefore();
  void OnApplicationReceiveMemoryWarning(Text msg) { onApplicationReceiveMemoryWarning.Raise(); }
  void OnApplicationReceiveTrimMemory() { onApplicationReceiveTrimMemory.Raise(0); }
  void OnNativeLogICallback(Text info);
  void OnNativeLogWCallback(Text info);
  void OnNativeLogECallback(Text info);

  // Files and stored strings.
  virtual bool CheckStoragePermission() { return false; }
  virtual std::string GetDeviceAvailablePath() { return {}; }
  virtual void UploadFile(Text filePath, Text serverPath) {}
  virtual bool WriteFileByNative(Text path, ByteView bytes) { return false; }
  virtual void SetSqliteString(Text key, Text value) {}
  // A platform's store answers `defaultValue` for a missing key, and nothing when it fails.
  virtual std::optional<std::string> GetSqliteString(Text key, Text defaultValue) { return ""; }
  virtual void NativePlayerPrefs_SetString(Text key, Text value) {}
  virtual std::optional<std::string> NativePlayerPrefs_GetString(Text key) { return std::nullopt; }
  virtual void NativePlayerPrefs_Save() {}

  // System pages.
  void CallWillShowSystemWindowEvent() { onWillShowSystemWindow.Raise(); }
  // For links that must leave the app.
  void OpenUrl(Text url);
  // `url` is the page's id, "|hueloom|" and its web address.
  void TurnToFaceBook(Text url);
  virtual void OpenWebView(Text url, Text title) { OpenUrl(url); }
  virtual void SendEMail(Text target, Text title, Text content) {}
  virtual void TurnToRate() {}
  virtual void ShowSystemMsgWindow(Text title, Text content) {}
  virtual void GoToSystemSetting(GoToSystemSettingType type) {}

  // Notifications.
  virtual void CheckIsAllowNotification(FlagCallback onResult);
  virtual void OnCheckIsAllowNotificationMessage(Text resultStr) {}
  virtual bool GetPushState() { return false; }
  virtual void RegisterPush() {}
  virtual void RegisterPush(Text title, Text content, float hour) {}
  virtual void RegisterPush(Text title, Text content, float hour, Text pushType) {}
  virtual void OpenPush(Text notifConfig) {}
  virtual void ClearPush() {}
  virtual void SendReturnGameByPullMsg() {}

  // Ads. A show operation's answer only says that the request was handed over.
  Event<> VideoReady;
  Event<> PlayVideoComplete;
  Event<> mPlayFailed;
  Event<ADRevenueInfo> onADRevenue;
  // Makes `callback` the only listener of `mPlayFailed`.
  void VideoPlayFailed(Action callback);
  virtual void StartAdLogic() {}
  virtual void CallAdLifeCycle(int cycleType) {}
  virtual void SetAutoLoadAdEnable(bool isEnable) {}
  virtual void LoadInterstitialAd() {}
  virtual void LoadVideoAd() {}
  virtual void LoadOpenAd() {}
  virtual ReadyAds GetVideoAdsReadyInfo() { return std::nullopt; }
  virtual ReadyAds GetInterstitialAdsReadyInfo() { return std::nullopt; }
  virtual ReadyAds GetOpenAdsReadyInfo() { return std::nullopt; }
  virtual bool IsCanShowBanner() { return false; }
  virtual bool ShowOrHideBannerAD(bool flag, SDKTargetLayout pos) { return false; }
  virtual bool ShowOrHideBNativeBannerAD(bool flag, SDKTargetLayout pos) { return false; }
  virtual int GetADBannerHeight() { return -1; }
  virtual bool IsCanShowInterstitialAD(Text param) { return false; }
  virtual bool ShowInterstitialAD(const std::optional<std::string>& param, int coolDown, int timeCD) {
    return false;
  }
  virtual bool IsCanPlayVideo(Text param);
  virtual bool ShowRewardVideo(Text param) { return false; }
  virtual bool IsCanShowOpenAd() { return false; }
  virtual bool ShowOpenAd() { return false; }
  virtual void HiddenAllAds() {}
  virtual void TriggerDebugMsg(Text msg) {}
  virtual bool GetAdServerConfig(Text data);
  virtual void OnRewaredVideoCompleted() { VideoReady.Raise(); }
  virtual void onVideoComplete(Text args) { PlayVideoComplete.Raise(); }
  virtual void onVideoFailed(Text args) { mPlayFailed.Raise(); }
  virtual void OnADRevenueMsg(Text msg) {}
  void DisplayAdFailed(Text args) { onDisplayAdFailed.Raise(); }

  // Consent and the tracking permission.
  Event<bool> UMPShowComplete;
  virtual bool IsGDPRUser() { return false; }
  virtual void ShowUMPConsentView() {}
  virtual void onUMPConsentComplete(Text status) { UMPShowComplete.Raise(status == "1"); }
  virtual void SetPersonalizedAds(bool flag) {}
  virtual bool NeedProcessADPermission() { return false; }
  virtual bool CheckAdvertisingTrackingEnabled() { return false; }
  virtual bool CanRequestADPermission() { return false; }
  virtual bool IsGrantADPermission() { return true; }
  virtual void RequestADPermission(FlagCallback onResult) {}
  virtual void OnRequestADPermissionResultMessage(Text resultStr) {}

  // Analytics and attribution. The maps are read during the call and not kept.
  Event<std::string> onAppsflyerData;
  void SendFlurryEvent(Text eventName, const AnalyticsMap& map) { DoSendFlurryEvent(eventName, map); }
  void SendProperty(Text key, Text value, SDKPropertyType type) { DoSendProperty(key, value, type); }
  void SendLaunchEvent(Text key, const AnalyticsMap& map, Text oldValue) {
    DoSendLaunchEvent(key, map, oldValue);
  }
  void SendRecomentEvent(Text eventName, const std::optional<AnalyticsMap>& map) {
    DoSendRecomentEvent(eventName, map);
  }
  void SendErrorExceptionEvent(Text eventName, const AnalyticsMap& map) {
    DoSendErrorExceptionEvent(eventName, map);
  }
  void SendAdjustEvent(Text eventToken, const TextMap& map) { DoSendAdjustEvent(eventToken, map); }
  virtual void SendEngineException(Text condition, Text fileName, Text trace, Text otherInfo) {}
  virtual void SendEngineExceptionBatch(Text args) {}
  virtual void SetTGATimestamp(int64_t timestamp) {}
  void OnAppsflyerData(Text data);

  // Sign-in.
  Event<LoginPlatformResultInfo> onLoginResult;
  virtual void Login(LoginPlatformType type, Text firebaseCollectionName) {}
  virtual bool Logout(LogoutPlatformType type) { return false; }
  virtual bool IsAppleLoginSupport() { return false; }
  virtual void SetUserIDToSDK(Text userID) {}
  virtual void initInstallSuccess() {}
  virtual void onLoginSuccess(Text id) {}
  virtual void onLoginFail(Text uid, int64_t code, Text msg) {}
  virtual void LoginPlatformByFirebase(LoginPlatformType type,
                                       Callback<const LoginPlatformResultInfo&> callback) {}
  virtual void LogoutByFirebase(Callback<const AccountLogoutResultInfo&> callback) {}
  virtual void CallLoginResult(const LoginPlatformResultInfo& resultInfo) { onLoginResult.Raise(resultInfo); }
  virtual void OnLoginResultMessage(Text resultStr) {}

  // Cloud documents. A callback may never be called.
  Event<UpdateAccountResultInfo> onUpdateOrAddDataGlobalCallback;
  virtual void GetUserInfo(UserInfoCallback callback) {}
  virtual void GetStoreData(Text collectionName, Text key, GetDataCallback callback) {}
  virtual void DeleteStoreData(Text collectionName, DeleteDataCallback callback) {}
  virtual void UpdateOrAddData(Text collectionName, Text key, const Json& value, bool valueIsJsonStr,
                               Text customData, UpdateDataCallback callback) {}
  virtual void UpdateOrAddBatchData(Text collectionName, Text batchDataJson, Text customData,
                                    UpdateDataCallback callback) {}
  virtual void OnUpdateOrAddData(Text state) {}
  virtual void AddDocumentListener(Text collectionName, DocumentListener callback) {}
  virtual void RemoveDocumentListener(Text collectionName, DocumentListener callback) {}
  virtual void AddTargetKeyListener(Text collectionName, Text key, TargetKeyListener callback) {}
  virtual void RemoveTargetKeyListenrer(Text collectionName, Text key) {}

  // The album, the wallpaper and the image picker.
  Event<SavePhotoResult> onSaveToPhotoAlbumResult;
  Event<SavePhotoResult> onSaveVideoToAlbumResult;
  Event<SetWallPaperResult> onSetWallPaperResult;
  Event<ImagePickItemInfo> onImagePickResult;
  virtual void SaveToPhotoAlbum(ByteView imageBytes) {}
  virtual void SaveToPhotoAlbum(Text picName, ByteView imageBytes) {}
  virtual void SaveVideoToAlbum(Text videoPath) {}
  virtual void SetWallPaper(ByteView imageBytes) {}
  virtual void ShowImagePicker(int expectThumbnailWidth, int expectThumbnailHeight, Text outputFolderPath) {}
  virtual void OnSaveToPhotoAlbumResult(SavePhotoResult result) { onSaveToPhotoAlbumResult.Raise(result); }
  virtual void OnSaveVideoToAlbumResult(SavePhotoResult result) { onSaveVideoToAlbumResult.Raise(result); }
  virtual void OnSetWallPaperResult(SetWallPaperResult result) { onSetWallPaperResult.Raise(result); }
  void OnImagePickerResult(const ImagePickItemInfo& itemInfo) { onImagePickResult.Raise(itemInfo); }
  virtual void OnSaveToPhotoAlbumResultMessage(Text resultStr) {}
  virtual void OnSaveVideoToAlbumResultMessage(Text resultStr) {}
  virtual void OnImagePickerMessage(Text resultStr) {}

  // Sharing. A callback stays until the next request of its kind replaces it.
  ShareCallback mSharePictureCallback;
  ShareCallback mShareVideoCallback;
  void SharePicture(Text imagePath, ShareCallback onResult);
  void ShareVideo(Text videoPath, ShareCallback onResult);
  virtual void OnSharePictureResult(Text msg) {}
  virtual void OnShareVideoResult(Text msg) {}

  // Building videos.
  Event<bool> CreateVideoResultCallback;
  Event<float> CreateVideoProgressCallback;
  virtual bool isCanCreateVideo() { return true; }
  virtual void CreateVideo(Text imageFramePath, Text outputPath, int fps, Text otherInfo) {}
  virtual void StartRecordFrame(Text outputPath, int width, int height, int fps) {}
  virtual void UpdateRecordFrame(Text targetPicturePath) {}
  virtual void StopRecordAction() {}
  virtual void OnCreateVideoResult(Text msg) {}
  virtual void OnCreateVideoProgress(Text progressMsg) {}

 protected:
  void OnDestroy() override;

  // Calls the method that the message names; false when this bridge has none.
  virtual bool Dispatch(std::string_view method, Text text);

  virtual void DoSharePicture(Text imagePath) {}
  virtual void DoShareVideo(Text videoPath) {}
  virtual void DoSendFlurryEvent(Text eventName, const AnalyticsMap& map) {}
  virtual void DoSendProperty(Text key, Text value, SDKPropertyType type) {}
  virtual void DoSendLaunchEvent(Text key, const AnalyticsMap& map, Text oldValue) {}
  virtual void DoSendRecomentEvent(Text eventName, const std::optional<AnalyticsMap>& map) {}
  virtual void DoSendErrorExceptionEvent(Text eventName, const AnalyticsMap& map) {}
  virtual void DoSendAdjustEvent(Text eventToken, const TextMap& map) {}

 private:
  static inline Ref<SDKManager> _instance;
  static inline std::recursive_mutex _lock;
  static inline bool _gameIsQuitting = false;
};

}  // namespace hueloom

// NOLINTEND(performance-unnecessary-value-param)
#pragma GCC diagnostic pop
