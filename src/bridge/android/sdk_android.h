/*
 * Carries the bridge's calls to named Java methods through a single transport, m_java. Most
 * methods are one forward, with enumerations sent as plain ints and event maps as JSON text. Cloud
 * document requests go to m_documents, which works over the same transport, so m_java has to exist
 * first. Answers that hold for a whole run are kept in slots, where -1 or an empty string means
 * not yet known. Calls that open a system page go through ShowSystemUI, which announces the page
 * before Java is called.
 */
#pragma once

#include "bridge/android/android_documents.h"
#include "bridge/android/android_names.h"
#include "bridge/android/android_transport.h"
#include "bridge/sdk_phone.h"

namespace hueloom {

// The Android half of the bridge. Java method names, typos included, are the native layer's.
class SDK_Android final : public SDK_Phone {
 public:
  // Start-up and launch.
  bool InitSDKManager() override;
  void MarkGameInitFinish(Text gameInfo) override { m_java.Call("GameInitFinish", gameInfo); }
  // Answered from SDKInitResult alone, with no Java call. An id listed twice still counts as one
  // yes, and an unknown id gives false.
  bool CheckSingleSDKState(Text id) override { return std::ranges::count(SDKInitResult, id) > 0; }
  int GetEnterType() override { return m_java.Call<int>("GetEnterType"); }
  // The optional keeps "no value" apart from an empty string, which the plain string getters here
  // cannot do. NullableText is declared further down, which is allowed because member bodies are
  // compiled with the whole class known.
  std::optional<std::string> GetEnterArgs() override { return m_java.Call<NullableText>("GetEnterArgs"); }
  std::string TryGetAppOpenURLParam() override { return m_java.Call<std::string>("GetFbBuffer"); }
  std::string TryGetAppPushLaunchParam(Text key) override {
    return m_java.Call<std::string>("GetStringDataFromLaunchBundle", key);
  }
  std::string GetFacebookDPInfo() override { return m_java.Call<std::string>("GetDetailInfoFromFacebook"); }
  std::string GetDeepLinkInfo() override;
  void ForceExit() override { m_java.Call("ForceExit"); }

  // Facts that cannot change during a run are asked once.
  bool IsNativeLoadSuccess() override { return Stored<bool>(mNativeFlag, "IsNativeLoadSuccess"); }
  int GetOSIntVersion() override { return Stored<int>(mOSIntVersion, "GetOSIntVersion"); }
  std::string GetOSVersion() override { return StoredText(mOSVersion, "GetOSVersion"); }
  int GetAppVersionCode() override { return Stored<int>(mBuildVersionCode, "GetAppVersionCode"); }
  std::string GetAppVersion() override { return StoredText(mAppVersion, "GetAppVersion"); }
  std::string GetSDKVersion() override { return StoredText(mSDKVersion, "GetSDKVersion"); }
  // An empty answer is not kept, so asking before an id exists does no harm: the next call asks
  // Java again. The first id that is not empty then stays for the rest of the run.
  std::string GetSDKUserID() override { return StoredText(mUserId, "GetUserId"); }
  // Needs a 64-bit slot as well as a 64-bit call, since Stored writes the answer into the slot. In
  // a 32-bit slot 8,589,934,592 bytes would be cut to 0.
  int64_t GetTotalStorageSpace() override { return Stored<int64_t>(mTotalBytes, "GetDeviceTotalBytes"); }
  bool IsTablet() override { return Stored<bool>(mIsTabletFlag, "IsTablet"); }
  bool IsLowDevice() override { return Stored<bool>(mDeviceFlag, "isLowDevice"); }
  int GetPXByDP(int dpValue) override;

  // The device.
  std::string GetFPID() override { return m_java.Call<std::string>("GetFPID"); }
  std::string GetGAID() override { return m_java.Call<std::string>("GetGAID"); }
  int64_t GetFreeStorageSpace() override { return m_java.Call<int64_t>("GetFreeStorageSpace"); }
  int64_t GetFreeMemorySpace() override { return m_java.Call<int64_t>("GetFreeMemorySpace"); }
  // The level crosses as its own number, level1 as 1 up to level4 as 4; there is no level 0.
  void DeviceVibrate(DeviceVibrateLevel level) override { m_java.Call("vibrator", static_cast<int>(level)); }
  void SetScreenAutoLock(bool isAutoLock) override { m_java.Call("SetScreenAutoLock", isAutoLock); }
  void CopyToClipboard(Text str) override { m_java.Call("CopyToClipborad", str); }
  void SetInstallTime(int64_t timestamp) override { m_java.Call("SetInstallTime", timestamp); }
  void SetB2BFlag(bool isOpen) override { m_java.Call("SetB2BFlag", isOpen); }
  bool IsInstallApp(AppType app) override;
  void Log(Text log) override { m_java.Call("Log", log); }

  // Files and stored strings.
  bool CheckStoragePermission() override { return m_java.Call<bool>("CheckStoragePermission"); }
  std::string GetDeviceAvailablePath() override { return m_java.Call<std::string>("GetAvailablePath"); }
  void UploadFile(Text filePath, Text serverPath) override {
    m_java.Call("uploadFile", filePath, serverPath);
  }
  void SetSqliteString(Text key, Text value) override { m_java.Call("SetString", key, value); }
  // The default is handed to Java and is not applied here, so a caller must still be ready for an
  // empty optional.
  std::optional<std::string> GetSqliteString(Text key, Text defaultValue) override {
    return m_java.Call<NullableText>("GetString", key, defaultValue);
  }

  // System pages.
  void OpenWebView(Text url, Text title) override;
  void SendEMail(Text target, Text title, Text content) override {
    ShowSystemUI("SendAndroidEMail", target, title, content);
  }
  void TurnToRate() override { ShowSystemUI("TurnToRate"); }
  void ShowSystemMsgWindow(Text title, Text content) override {
    m_java.Call("ShowSystemMsgWindow", title, content);
  }

  // Notifications.
  using SDKManager::RegisterPush;
  bool GetPushState() override { return m_java.Call<bool>("GetPushState"); }
  // Declaring these overrides would hide the other RegisterPush overloads of the base; the
  // using-declaration above keeps them callable. The cast drops the fraction of the hour instead
  // of rounding, so 9.75 reaches Java as 9.
  void RegisterPush(Text title, Text content, float hour) override {
    m_java.Call("OpenPush", title, content, static_cast<int>(hour));
  }
  void RegisterPush(Text title, Text content, float hour, Text pushType) override {
    m_java.Call("OpenPush", title, content, static_cast<int>(hour), pushType);
  }
  // Java's OpenPush is called with three argument lists: three values, four with a push type, or
  // this single configuration text. Changing the number or type of the arguments therefore asks
  // for a different Java overload.
  void OpenPush(Text notifConfig) override { m_java.Call("OpenPush", notifConfig); }
  void ClearPush() override { m_java.Call("ClosePush"); }

  // Ads and consent. Once started, the Java side loads its ads by itself.
  void StartAdLogic() override;
  ReadyAds GetVideoAdsReadyInfo() override;
  bool IsCanShowBanner() override { return m_java.Call<bool>("IsBannerSuc"); }
  bool ShowOrHideBannerAD(bool flag, SDKTargetLayout pos) override;
  bool ShowOrHideBNativeBannerAD(bool flag, SDKTargetLayout pos) override;
  int GetADBannerHeight() override { return m_java.Call<int>("GetAdaptiveBannerHeight"); }
  bool IsCanShowInterstitialAD(Text param) override {
    return m_java.Call<bool>("IsInterstitialADSuc", param);
  }
  // Unlike the other ad calls, the parameter may be absent here, which is not the same as an empty
  // text.
  bool ShowInterstitialAD(const std::optional<std::string>& param, int coolDown, int timeCD) override;
  bool IsCanPlayVideo(Text param) override { return m_java.Call<bool>("IsRewardVideoSuc", param); }
  bool ShowRewardVideo(Text param) override;
  bool IsCanShowOpenAd() override { return m_java.Call<bool>("IsOpenAdSuc"); }
  // Does not ask IsCanShowOpenAd first; the result is Java's own answer to the request.
  bool ShowOpenAd() override { return m_java.Call<bool>("ShowOpenAd"); }
  void HiddenAllAds() override { m_java.Call("HiddenAllAds"); }
  void TriggerDebugMsg(Text msg) override { m_java.Call("TriggerDebug", msg); }
  void onVideoComplete(Text args) override;
  void OnADRevenueMsg(Text msg) override;
  bool IsGDPRUser() override { return m_java.Call<bool>("IsGDPRUser"); }
  void ShowUMPConsentView() override { m_java.Call("ShowUMPConsentView"); }
  void SetPersonalizedAds(bool flag) override { m_java.Call("SetPersonalizedAds", flag); }

  // Error reports.
  void SendEngineException(Text condition, Text fileName, Text trace, Text otherInfo) override {
    m_java.Call(android::kSendException, condition, fileName, trace, otherInfo);
  }
  void SendEngineExceptionBatch(Text args) override;

  // Sign-in.
  void Login(LoginPlatformType type, Text firebaseCollectionName) override;
  // These numbers are not those of LoginPlatformType throughout: Facebook, Google and Apple agree,
  // but 0 means Firebase here and has no login counterpart. The answer comes back from the call
  // itself, not through a later message.
  bool Logout(LogoutPlatformType type) override {
    return m_java.Call<bool>("logoutClient", static_cast<int>(type));
  }
  void initInstallSuccess() override { m_java.Call("initInstallSuccess"); }
  void onLoginSuccess(Text id) override;
  void onLoginFail(Text uid, int64_t code, Text msg) override { m_java.Call("onLoginFail", uid, code, msg); }
  void OnLoginResultMessage(Text resultStr) override;

  // Cloud documents.
  void GetUserInfo(UserInfoCallback callback) override { m_documents.GetUserInfo(std::move(callback)); }
  void GetStoreData(Text collection, Text key, GetDataCallback callback) override {
    m_documents.GetStoreData(collection, key, callback);
  }
  // The two unnamed parameters belong to the shared signature and are dropped on Android. Custom
  // data given to a single write therefore goes no further, while the batch form below does pass
  // it on.
  void UpdateOrAddData(Text collection, Text key, const Json& value, bool, Text,
                       UpdateDataCallback callback) override {
    m_documents.UpdateOrAddData(collection, key, value, callback);
  }
  void UpdateOrAddBatchData(Text collection, Text json, Text customData,
                            UpdateDataCallback callback) override {
    m_documents.UpdateOrAddBatchData(collection, json, customData, callback);
  }
  void OnUpdateOrAddData(Text state) override;
  void AddDocumentListener(Text collection, DocumentListener callback) override {
    m_documents.AddDocumentListener(collection, callback);
  }
  void RemoveDocumentListener(Text collection, DocumentListener callback) override {
    m_documents.RemoveDocumentListener(collection, callback);
  }
  void AddTargetKeyListener(Text collection, Text key, TargetKeyListener callback) override {
    m_documents.AddTargetKeyListener(collection, key, callback);
  }
  // A key listener is found by collection and key alone, so no callback is needed to remove it,
  // unlike a document listener.
  void RemoveTargetKeyListenrer(Text collection, Text key) override {
    m_documents.RemoveTargetKeyListenrer(collection, key);
  }

  // Album, sharing and video.
  void SaveToPhotoAlbum(ByteView imageBytes) override;
  void SaveToPhotoAlbum(Text picName, ByteView imageBytes) override;
  void SaveVideoToAlbum(Text videoPath) override;
  void SetWallPaper(ByteView imageBytes) override;
  void OnSaveToPhotoAlbumResultMessage(Text resultStr) override;
  void OnImagePickerMessage(Text) override { OnImagePickerResult({}); }
  void OnSharePictureResult(Text msg) override;
  void OnShareVideoResult(Text msg) override;
  // The order of the test matters: before the Java side is initialised the answer is true and no
  // call is made. After that, Java decides.
  bool isCanCreateVideo() override { return !m_java.isInitialised() || m_java.Call<bool>("CanCreateVideo"); }
  void CreateVideo(Text imageFramePath, Text outputPath, int fps, Text otherInfo) override {
    m_java.Call(android::kCreateVideo, imageFramePath, outputPath, fps, otherInfo);
  }
  // Only the path and the frame rate reach Java; the two unnamed sizes of the signature are
  // ignored. No state is kept here about a running recording, so the caller has to keep the order
  // of start, updates and stop.
  void StartRecordFrame(Text outputPath, int, int, int fps) override {
    m_java.Call("startRecordFrame", outputPath, fps);
  }
  void UpdateRecordFrame(Text targetPicturePath) override { m_java.Call("updateFrame", targetPicturePath); }
  void StopRecordAction() override { m_java.Call("stopRecord"); }

 private:
  using NullableText = std::optional<std::string>;

  bool Dispatch(std::string_view method, Text text) override;
  void OnGetUserInfo(Text resultStr);

  // This and the Do... methods below are private overrides: code outside cannot call them on an
  // SDK_Android, and the base reaches them by virtual dispatch.
  bool DoWriteFile(Text path, ByteView bytes) override;
  void DoSharePicture(Text imagePath) override { ShowSystemUI("shareImage", imagePath); }
  void DoShareVideo(Text videoPath) override { ShowSystemUI("shareVideo", videoPath); }
  void DoSendFlurryEvent(Text eventName, const AnalyticsMap& map) override {
    m_java.Call("SendAnalyticsEvent", eventName, AnalyticsJson(map));
  }
  void DoSendProperty(Text key, Text value, SDKPropertyType type) override {
    m_java.Call("SendProperty", key, value, static_cast<int>(type));
  }
  // Only the old value is sent; the event name and its parameters are ignored on Android.
  void DoSendLaunchEvent(Text, const AnalyticsMap&, Text oldValue) override {
    m_java.Call("SendLaunchEvent", oldValue);
  }
  // No map at all is sent as an empty text, while a map without entries is sent as an empty JSON
  // object, so Java can tell the two apart.
  void DoSendRecomentEvent(Text eventName, const std::optional<AnalyticsMap>& map) override {
    m_java.Call("SendRecommentEvent", eventName, map ? AnalyticsJson(*map) : "");
  }

  // The event has to come before the Java call, so that its listeners hear of the system page
  // before it can open. Use this for new calls that cover the game with such a page.
  template <class... Args>
  void ShowSystemUI(std::string_view method, const Args&... args) {
    CallWillShowSystemWindowEvent();
    m_java.Call(method, args...);
  }

  // Asks while `slot` is -1. A failed call stores its 0 for good.
  template <class T, class Slot>
  T Stored(Slot& slot, std::string_view method) {
    // T is the type asked of Java and Slot the type kept, which gives a bool a third state.
    // IsTablet starts at -1; a true is stored as 1, a false as 0, and either ends the asking. A
    // number answered as -1 is asked for again next time.
    if (slot == -1) slot = m_java.Call<T>(method);
    // For a bool the slot is 0 or 1 by now. A -1 would turn into true, so the cast must stay after
    // the call.
    return static_cast<T>(slot);
  }
  // Asks until the answer is not empty.
  std::string StoredText(std::string& slot, std::string_view method);

  // Must stay above m_documents: members are built in the order of declaration and destroyed in
  // reverse, so the transport is ready before the documents take it and outlives them.
  AndroidTransport m_java;
  AndroidDocuments m_documents{m_java};
  std::string mOSVersion;
  int mNativeFlag = -1;
  int mOSIntVersion = -1;
  int mBuildVersionCode = -1;
  std::string mAppVersion;
  std::string mSDKVersion;
  std::string mUserId;
  std::map<int, int> mDpsDict;
  int64_t mTotalBytes = -1;
  int mDeviceFlag = -1;
  int mIsTabletFlag = -1;
  bool mAdFlag = false;
};

}  // namespace hueloom
