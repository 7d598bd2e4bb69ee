// The methods of the Java bridge object, as a desktop answers them.

#include "bridge/android/android_names.h"
#include "desktop/phone/call_table.h"
#include "desktop/services/services.h"
#include "engine/application/application.h"
#include "engine/application/system_info.h"
#include "engine/codec/base64.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/platform/clipboard.h"

namespace hueloom::desktop {
namespace {

using Text = const std::string&;

// Reported through GetOSIntVersion as a fixed number; it does not follow the machine the program
// runs on.
constexpr int kPlayedApiLevel = 33;
// Android defines one dp as one pixel on a screen of 160 dots per inch, so this is the divisor
// when GetPXByDP turns dp into pixels.
constexpr float kDpPerInch = 160;
// 2 GiB. The operand is widened before the shift because 2 << 30 is 2147483648, one more than a
// 32-bit int can hold.
constexpr int64_t kLowEndMemory = int64_t{2} << 30;

// The lambdas here and in the functions below capture services by reference. That refers to the
// Services object itself, not to the parameter, and the table's own shared_ptr keeps the object
// alive for as long as the entries can run.
void DefineDevice(CallTable& java, Services& services) {
  java.Ignore({"InitGameSDK", "GameInitFinish", "vibrator", "SetInstallTime", "SetB2BFlag"});
  java.Answer({"IsNativeLoadSuccess", "IsTablet", "IsInstallApp"}, false);
  java.Answer({"GetGAID", "GetFbBuffer", "GetStringDataFromLaunchBundle", "GetDetailInfoFromFacebook",
               "getDeepLinkInfo", "GetEnterArgs"},
              "");
  java.Answer({"GetEnterType", "GetAppVersionCode"}, 1);
  java.Answer({"GetOSIntVersion"}, kPlayedApiLevel);
  java.Define("GetOSVersion", SystemInfo::operatingSystem);
  java.Define("GetAppVersion", Services::appVersion);
  java.Define("GetSDKVersion", Services::layerVersion);
  // This and GetFPID both give the installation's id. The id of a signed-in user is a different
  // value, services.userId(), and travels only in the account replies.
  java.Define("GetUserId", [&] { return services.InstallId(); });
  java.Define("GetFPID", [&] { return services.InstallId(); });
  java.Define("GetFreeMemorySpace", SystemInfo::freeMemory);
  // The comparison is strict, so a machine with exactly 2 GiB does not count as low.
  java.Define("isLowDevice", [] { return SystemInfo::totalMemory() < kLowEndMemory; });
  // Rounded to the nearest whole pixel: 50 dp at 240 dpi is 50 * 240 / 160 = 75, and 5 dp at 240
  // dpi is 7.5, which lround takes up to 8.
  java.Define("GetPXByDP",
              [](int dp) { return static_cast<int>(std::lround(dp * Screen::dpi() / kDpPerInch)); });
  java.Define("SetScreenAutoLock", [&](bool allowed) { services.AllowScreenLock(allowed); });
  java.Define("CopyToClipborad", Clipboard::SetText);
  java.Define("Log", [](Text line) { Log::Write(LogLevel::Info, line); });
  java.Define("ForceExit", Application::Quit);
}

void DefineStorage(CallTable& java, Services& services) {
  java.Answer({"CheckStoragePermission"}, true);
  // The path is read once, while the table is built, and the entry repeats that copy. The storage
  // sizes below are lambdas instead, so they are asked for again on each call.
  java.Answer({"GetAvailablePath"}, services.dataDir().string());
  java.Define("GetFreeStorageSpace", [&] { return services.freeStorage(); });
  java.Define("GetDeviceTotalBytes", [&] { return services.totalStorage(); });
  // The Java method passes the content first and the path second, while Services::WriteFile wants
  // the path first. Both are texts, so a mix-up would still compile and still match the call.
  java.Define("WriteFile", [](Text base64, Text path) { return Services::WriteFile(path, base64); });
  java.Define("SetString", [&](Text key, Text value) { services.strings.Set(key, value); });
  // The fallback is used only when the key has no value.
  java.Define("GetString",
              [&](Text key, Text fallback) { return services.strings.Get(key).value_or(fallback); });
}

void DefinePages(CallTable& java, Services& services) {
  // The second text is not used, but it has to stay in the parameter list: an entry matches only
  // when the number of arguments is the same.
  java.Define("OpenWebView", [&](Text url, Text) { services.opener.OpenPage(url); });
  java.Define("SendAndroidEMail",
              [&](Text to, Text subject, Text body) { services.OpenMail(to, subject, body); });
  java.Define("TurnToRate", [&] { services.OpenStoreReview(); });
  java.Define("ShowSystemMsgWindow", [&](Text title, Text content) { services.ShowAlert(title, content); });
}

// A desktop has no ads and shows no reminders, and nothing leaves the machine.
void DefineAdsAndAnalytics(CallTable& java) {
  // Answer entries ignore their arguments, so these hold for whatever the game passes along.
  java.Answer({"IsBannerSuc", "IsInterstitialADSuc", "IsRewardVideoSuc", "IsOpenAdSuc", "ShowOpenAd",
               "IsGDPRUser", "GetPushState"},
              false);
  java.Answer({"GetAdaptiveBannerHeight"}, 0);
  java.Answer({"GetRewardVideoReadyInfo"}, "");
  java.Ignore({"StartAdLogic", "ShowBottomADBannar", "HiddenBottomADBannar", "ShowNativeADBannar",
               "HiddenNativeADBannar", "HiddenAllAds", "TriggerDebug", "SetPersonalizedAds"});
  // These calls return a null value at once; their outcome goes to the game as a message through
  // the mailbox. The failure messages tell the game that no ad was displayed.
  java.Reply({"ShowRewardVideo"}, "onVideoFailed", "");
  java.Reply({"ShowInterstitialAD"}, "DisplayAdFailed", "");
  java.Reply({"ShowUMPConsentView"}, "onUMPConsentComplete", "0");
  java.Record({"SendAnalyticsEvent", "SendProperty", "SendLaunchEvent", "SendRecommentEvent",
               android::kSendException, android::kSendExceptionBatch, "uploadFile", "OpenPush", "ClosePush"});
}

// Builds the JSON shared by the login and user info messages. Being signed in means having a
// non-empty user id; when signed out, LoginResult is Failed and both UserId and UserName are
// empty.
std::string UserReply(const Services& services, const char* platform) {
  const bool isSignedIn = !services.userId().empty();
  return WriteJson(JsonObject{{"LoginResult", isSignedIn ? "Success" : "Failed"},
                              {"LoginPlatform", platform},
                              {"UserId", services.userId()},
                              {"UserName", isSignedIn ? Services::kUserName : ""}});
}

void DefineAccount(CallTable& java, Services& services) {
  for (const auto& [method, platform] : {std::pair("loginGoogle", "Google"), {"loginFacebook", "Facebook"}}) {
    // The platform pointer is copied into the lambda because the loop variable is gone by the time
    // the game calls. Its literal lives on.
    java.Define(method, [&services, platform = platform](Text) {
      // Signing in must come before UserReply, which reads the user id from services. The result
      // is not looked at here: a sign-in that leaves no id shows up as Failed in the reply.
      services.SignIn();
      services.mailbox->Post("OnLoginResultMessage", UserReply(services, platform));
    });
  }
  // No platform is known outside a login, so LoginPlatform is sent empty.
  java.Define("getLoginUserInfo", [&] { services.mailbox->Post("OnGetUserInfo", UserReply(services, "")); });
  java.Define("logoutClient", [&](int) {
    services.SignOut();
    return true;
  });
  java.Define("onLoginSuccess", [&](Text id) { services.log.Conceal(id); });
  java.Ignore({"initInstallSuccess", "onLoginFail"});

  // There is no platform document store here: reads and writes fail, and nothing ever changes.
  java.Define("getFirebaseDocData", [&](Text, Text key) {
    // The reply carries the requested key back beside the Failed flag. The first argument is not
    // used but counts towards the match.
    services.mailbox->Post("OnGetStoreData", WriteJson(JsonObject{{"fireKey", key}, {"fireFlag", "Failed"}}));
  });
  java.Reply({"updateOrAddDocData", "batchUpdateOrAddDocData"}, "OnUpdateOrAddData", "false");
  java.Ignore(
      {"addFireDataListener", "removeFireDataListener", "addTargetKeyListener", "removeTargetKeyListener"});
}

void DefineMedia(CallTable& java, Services& services) {
  // Shared by both forms of SavePicture. The message text is 0 when the album gave a path and 1
  // when it gave none; the video message below uses an empty text and 2 instead, so the codes
  // cannot be exchanged.
  const auto savePicture = [&](Text name, const Bytes& bytes) {
    services.mailbox->Post("OnSaveToPhotoAlbumResultMessage",
                           services.album.AddPicture(name, bytes) ? "0" : "1");
  };
  java.Define("SavePicture", savePicture);
  // A second entry under the same name, told apart by its argument count: a name with bytes takes
  // the one above, bytes alone take this one. The helper is copied in, since the local variable
  // ends with this function.
  java.Define("SavePicture", [savePicture](const Bytes& bytes) { savePicture("", bytes); });
  java.Define("SaveVideo", [&](Text path) {
    services.mailbox->Post("OnSaveVideoToAlbumResultMessage", services.album.AddVideoFile(path) ? "" : "2");
  });
  // Only stores the picture in the album; the desktop's background is left alone. Text that is not
  // valid Base64 becomes empty bytes, which AddPicture then judges by content like any others. The
  // result is true when there is a file, including one that was already there with the same
  // content.
  java.Define("SetWallPaper", [&](Text base64) {
    return services.album.AddPicture("Wallpaper", Base64Decode(base64).value_or(Bytes())).has_value();
  });
  java.Define("shareImage", [&](Text path) {
    // The file is first copied into the album, and the album's answer, a path or nothing, is what
    // gets shared. The last two texts stand in the opposite order in the iOS layer, so keep each
    // layer's own order.
    services.Share(services.album.AddPictureFile(path), "OnSharePictureResult", "1", "0");
  });
  java.Define("shareVideo", [&](Text path) {
    services.Share(services.album.AddVideoFile(path), "OnShareVideoResult", "1", "0");
  });

  java.Answer({"CanCreateVideo"}, true);
  java.Define(android::kCreateVideo, [&](Text frames, Text output, int fps, Text options) {
    services.videos.Build(frames, output, fps, options);
  });
  // A recording spans several calls: this one gives the output and the frame rate, updateFrame
  // hands over one picture at a time and stopRecord ends it.
  java.Define("startRecordFrame", [&](Text output, int fps) { services.videos.StartRecording(output, fps); });
  java.Define("updateFrame", [&](Text picture) { services.videos.Record(picture); });
  java.Define("stopRecord", [&] { services.videos.StopRecording(); });
}

}  // namespace

// The table receives the shared pointer first because the entries made below keep bare references
// into the same Services.
std::shared_ptr<CallTable> MakeAndroidLayer(const std::shared_ptr<Services>& services) {
  auto java = std::make_shared<CallTable>(services);
  DefineDevice(*java, *services);
  DefineStorage(*java, *services);
  DefinePages(*java, *services);
  DefineAdsAndAnalytics(*java);
  DefineAccount(*java, *services);
  DefineMedia(*java, *services);
  return java;
}

}  // namespace hueloom::desktop
