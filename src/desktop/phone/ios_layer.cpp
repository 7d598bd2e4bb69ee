// The iOS entry points, as a desktop answers them.

#include "desktop/phone/call_table.h"
#include "desktop/services/services.h"
#include "engine/codec/base64.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"

namespace hueloom::desktop {
namespace {

using Text = const std::string&;

// The iOS entry points are plain functions, so their names share one flat table. Entries reach
// services by reference, which the table keeps alive through its own shared pointer.
void DefineDevice(CallTable& ios, Services& services) {
  ios.Ignore({"extern_initSDK", "extern_OnEngineGameInitFinish", "extern_deviceVibrate", "extern_SetB2BFlag",
              "extern_getConfigConstant", "extern_DoTest"});
  // Fixed answers for any arguments: extern_OpenApp, for one, opens nothing and reports false
  // whatever it is given.
  ios.Answer(
      {"extern_IsEnterFromLocalNotification", "extern_IsEnterFromRemoteNotification", "extern_canGetIDFA",
       "extern_canUseSystemDarkMode", "extern_isSystemDarkMode", "extern_IsInstallApp", "extern_OpenApp"},
      false);
  ios.Answer({"extern_GetAppOpenURLParam", "extern_GetAppPushLaunchParam", "extern_GetIDFA"}, "");
  ios.Define("extern_getAppVersion", Services::appVersion);
  ios.Define("extern_getSDKVersion", Services::layerVersion);
  // Both ids name the installation. The account replies further down carry services.userId()
  // instead.
  ios.Define("extern_getSDKUserID", [&] { return services.InstallId(); });
  ios.Define("extern_getSDKfpid", [&] { return services.InstallId(); });
  ios.Define("extern_Log", [](Text line) { Log::Write(LogLevel::Info, line); });
}

void DefineStorage(CallTable& ios, Services& services) {
  ios.Define("extern_getFreeStorageSpace", [&] { return services.freeStorage(); });
  ios.Define("extern_getTotalStorageSpace", [&] { return services.totalStorage(); });
  // The function itself is the entry, so its own parameter order applies: path first, then Base64
  // text. The Android method has them the other way round and needs a lambda to swap them.
  ios.Define("extern_WriteAllBytes", Services::WriteFile);
  ios.Define("extern_PlayerPrefs_SetString", [&](Text key, Text value) { services.strings.Set(key, value); });
  // There is no fallback argument here, so a missing key gives a null value, which the caller can
  // tell from a stored empty text. Both branches are spelled as NativeValue because the
  // conditional needs one common type.
  ios.Define("extern_PlayerPrefs_GetString", [&](Text key) {
    const auto value = services.strings.Get(key);
    return value ? NativeValue(*value) : NativeValue();
  });
  // Nothing is left to do on a save, as each SetString has already handed its value to
  // services.strings.
  ios.Ignore({"extern_PlayerPrefs_Save"});
}

void DefinePages(CallTable& ios, Services& services) {
  // Takes the same route as a URL that the application is asked to open, through
  // Services::OpenUrl, while a web view goes straight to the opener as a page.
  ios.Define("extern_OpenURL", [&](Text url) { services.OpenUrl(url); });
  ios.Define("extern_OpenWebView", [&](Text url) { services.opener.OpenPage(url); });
  ios.Define("extern_ShowAlertView", [&](Text title, Text content) { services.ShowAlert(title, content); });
  ios.Ignore({"extern_GoToSystemSetting"});
}

// A desktop has no ads and shows no reminders, and nothing leaves the machine.
void DefineAdsAndAnalytics(CallTable& ios) {
  // No ad is ever ready, and the consent and permission questions are answered with false as well.
  ios.Answer({"extern_isBannerReady", "extern_isOpenAdReady", "extern_isInterstitialReady",
              "extern_isRewardVideoReady", "extern_IsGDPRUser", "extern_NeedProcessADPermission",
              "extern_CheckAdvertisingTrackingEnabled", "extern_CanRequestADPermission",
              "extern_IsGrantADPermission"},
             false);
  ios.Answer({"extern_getADBannerHeight"}, 0);
  ios.Answer({"extern_getRewardReadyAds", "extern_getInterstitialReadyAds", "extern_getOpenADReadyAds"}, "");
  ios.Ignore({"extern_startAD", "extern_SetAutoLoadAdEnable", "extern_LoadInterstitialAD",
              "extern_LoadVideoAD", "extern_LoadOpenAD", "extern_showADBannar", "extern_hideADBannar",
              "extern_HiddenAllAds", "extern_TriggerDebugMsg", "extern_setPersonalizedAds",
              "extern_setThinkingDataTimestamp"});
  ios.Reply({"extern_showRewardVideo"}, "onVideoFailed", "");
  // On iOS a request for an open ad is answered by message, like an interstitial. The Android
  // layer returns false from ShowOpenAd instead and posts nothing.
  ios.Reply({"extern_showInterstitialAD", "extern_ShowOpenAd"}, "DisplayAdFailed", "");
  ios.Reply({"extern_ShowUMPConsentView"}, "onUMPConsentComplete", "0");
  // This and the notification check return a null value; their answer, 0, comes as a message
  // through the mailbox.
  ios.Reply({"extern_RequestADPermission"}, "OnRequestADPermissionResultMessage", "0");
  ios.Reply({"extern_CheckIsAllowNotification"}, "OnCheckIsAllowNotificationMessage", "0");
  // Kept in the services' log with their names and arguments, and answered with a null value.
  ios.Record({"extern_sendFlurryEvent", "extern_sendFirebaseEvent", "extern_sendRecomentEvent",
              "extern_sendErrorExceptionEvent", "extern_sendAdjustEvent", "extern_setUserProperty",
              "extern_setAddedProperty", "extern_setOnceProperty"});
}

// The part common to both account replies. It fills in the user name even when the user id is
// empty, so a caller has to deal with the signed-out case itself.
JsonObject User(const Services& services) {
  return {{"userID", services.userId()}, {"userName", Services::kUserName}, {"userPhotoURL", ""}};
}

void DefineAccount(CallTable& ios, Services& services) {
  // The platform number is not interpreted, only sent back. With platform 3, a successful login
  // posts resultType 1, platformType 3 and an empty loginErrorMsg; a failed one posts resultType 0
  // and the reason.
  ios.Define("extern_Login", [&](int platform) {
    // Must run before User, which reads the user id that signing in provides.
    const bool isSignedIn = services.SignIn();
    JsonObject reply = User(services);
    reply["resultType"] = isSignedIn ? 1 : 0;
    reply["platformType"] = platform;
    reply["loginErrorMsg"] = isSignedIn ? "" : "the identity file is unusable";
    services.mailbox->Post("OnLoginResultMessage", WriteJson(reply));
  });
  ios.Define("extern_GetCurrentLoginUserInfo", [&] {
    // Signed out is reported as an empty text, not as an object with an empty id.
    services.mailbox->Post("__OnGetCurrentLoginUserInfoCallback",
                           services.userId().empty() ? "" : WriteJson(User(services)));
  });
  // The number is not used but must be present for the call to match. The answer is true whether
  // or not anyone was signed in.
  ios.Define("extern_Logout", [&](int) {
    services.SignOut();
    return true;
  });
  ios.Define("extern_setUserID", [&](Text id) { services.log.Conceal(id); });
  ios.Answer({"extern_IsAppleLoginSupport"}, true);
  ios.Ignore({"extern_SetFirebaseCollectionName", "extern_autoSetUserID"});

  // There is no platform document store here: reads and writes fail, and nothing ever changes.
  ios.Reply({"extern_GetStoreData"}, "__OnGetStoreDataCallback", "");
  ios.Reply({"extern_DeleteStoreData"}, "__OnDeleteStoreDataCallback", "there is no document store");
  ios.Reply({"extern_UpdateOrAddData", "extern_UpdateOrAddBatchData"}, "__OnUpdateOrAddDataCallback", "");
  ios.Ignore({"extern_AddDocumentListener", "extern_RemoveDocumentListener", "extern_AddTargetKeyListener",
              "extern_RemoveTargetKeyListener"});
}

void DefineMedia(CallTable& ios, Services& services) {
  // An empty text means the picture was stored and 2 means it was not, unlike the 0 and 1 of the
  // Android layer under the same message name. Invalid Base64 is passed on as empty bytes, so it
  // takes the same path as any other unusable picture. No name is given, and the album chooses
  // one.
  ios.Define("extern_SaveToPhotoAlbum", [&](Text base64) {
    const auto file = services.album.AddPicture("", Base64Decode(base64).value_or(Bytes()));
    services.mailbox->Post("OnSaveToPhotoAlbumResultMessage", file ? "" : "2");
  });
  ios.Define("extern_SaveVideoToAlbum", [&](Text path) {
    services.mailbox->Post("OnSaveVideoToAlbumResultMessage", services.album.AddVideoFile(path) ? "" : "2");
  });
  ios.Define("extern_SharePicture", [&](Text path) {
    // Shares the album's copy, or nothing when the file could not be added. The two result texts
    // are in the reverse order of the Android layer's.
    services.Share(services.album.AddPictureFile(path), "OnSharePictureResult", "0", "1");
  });
  ios.Define("extern_ShareVideo", [&](Text path) {
    services.Share(services.album.AddVideoFile(path), "OnShareVideoResult", "0", "1");
  });
  // No picker is shown; the game gets an empty text as the result of its request.
  ios.Reply({"extern_ShowImagePicker"}, "OnImagePickerMessage", "");

  ios.Define("extern_CreateVideo", [&](Text frames, Text output, int fps, Text options) {
    services.videos.Build(frames, output, fps, options);
  });
  // The two numbers in the middle are ignored but still count towards the match. A call with an
  // output, 720, 1280 and 30 records at 30 frames per second, while one with only an output and 30
  // finds no entry and Call throws.
  ios.Define("extern_StartRecordVideoFrame",
             [&](Text output, int, int, int fps) { services.videos.StartRecording(output, fps); });
  ios.Define("extern_UpdateRecordVideoFrame", [&](Text picture) { services.videos.Record(picture); });
  ios.Define("extern_StopRecordVideoFrame", [&] { services.videos.StopRecording(); });
}

}  // namespace

// Builds a table of its own over the services it is given. DesktopPhone passes the same Services
// to both layers, so settings, sign-in and mailbox are shared between them.
std::shared_ptr<CallTable> MakeIOSLayer(const std::shared_ptr<Services>& services) {
  auto ios = std::make_shared<CallTable>(services);
  DefineDevice(*ios, *services);
  DefineStorage(*ios, *services);
  DefinePages(*ios, *services);
  DefineAdsAndAnalytics(*ios);
  DefineAccount(*ios, *services);
  DefineMedia(*ios, *services);
  return ios;
}

}  // namespace hueloom::desktop
