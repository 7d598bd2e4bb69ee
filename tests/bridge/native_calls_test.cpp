/*
 * Runs one table of bridge operations in order against a scripted native layer and compares the
 * calls that each one sends, written as text, with the column of the platform. The rows share one
 * SDKManager, so what a row sends can depend on the rows before it, and moving or adding a row may
 * change the expected text of others. The separate tests cover what the table cannot show: failing
 * calls, a platform without its native side, the plain desktop bridge, the parsing of answers and
 * the choice of a link.
 */
#include <gmock/gmock.h>

#include "bridge/sdk_manager.h"
#include "engine/codec/json.h"
#include "engine/storage/settings.h"
#include "support/error_capture.h"
#include "support/scripted_native.h"

namespace hueloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What an operation sends on each platform; "!" is the system-window notice.
struct Row {
  // Captures nothing, so the same constant table serves each platform. Whatever the operation
  // returns is dropped, because the table compares outgoing calls alone.
  std::function<void(SDKManager&)> operation;
  // Several calls are joined by one space, and an empty text means that nothing may be sent.
  // Repeated rows pin down remembered state: GetStoreData and SetWallPaper send nothing before
  // InitSDKManager but do so later, and the second GetAppVersion, GetPXByDP(8) and StartAdLogic
  // send nothing because the first one was enough.
  std::string android;
  // Differs from Android in more than names. GetStoreData is sent even before InitSDKManager,
  // GetAppVersion and StartAdLogic are sent again each time, and UpdateOrAddData wraps the value 5
  // as {"value":5} where Android gets {"data":5}. Empty input is also treated differently:
  // UpdateOrAddData without a key and SharePicture without a path reach Android but not iOS.
  std::string ios;
};

// The commas between the arguments do not split the macro's argument, because the parentheses of
// the call enclose them. Overloads and default arguments are resolved as in ordinary code.
#define DO(call) [](SDKManager& sdk) { sdk.call; }

// In Base64 these bytes are AQID, which the rows expect wherever a picture or file travels as
// text. Where the bytes are handed over as they are, the row shows <3 bytes>.
const Bytes kBytes = {1, 2, 3};
// One value of each kind, with the keys out of alphabetical order, so the expected text also
// proves that the order of insertion is kept and that the float is written as 0.1 without further
// digits.
const AnalyticsMap kMap = {{"z", "text"}, {"a", 3}, {"f", 0.1f}, {"b", true}};
// The outer pair of quotes belongs to the way a call shows a string argument, and the quotes
// inside are not escaped.
const std::string kJson = R"("{"z":"text","a":3,"f":0.1,"b":true}")";
// Android receives the position as the text "top_left", while the iOS banner call takes no
// position.
constexpr auto kTopLeft = SDKTargetLayout::ADPOS_TOP_LEFT;
// Generic, so one object fits both GetStoreData, whose callback takes a reference to a record, and
// GetUserInfo, whose callback takes a pointer.
constexpr auto kNoReply = [](const auto&) {};

// clang-format off
const Row kRows[] = {
    {DO(GetDeepLinkInfo()), "", ""},
    {DO(GetStoreData("c", "k", kNoReply)), "", R"(extern_GetStoreData("c", "k"))"},
    {DO(SetWallPaper(kBytes)), "", ""},
    {DO(InitSDKManager()), "InitGameSDK()", "extern_initSDK()"},
    {DO(GetDeepLinkInfo()), "getDeepLinkInfo()", ""},
    {DO(MarkGameInitFinish("i")), R"(GameInitFinish("i"))", "extern_OnEngineGameInitFinish()"},
    {DO(GetEnterType()), "GetEnterType()",
     "extern_IsEnterFromLocalNotification() extern_IsEnterFromRemoteNotification()"},
    {DO(GetEnterArgs()), "GetEnterArgs()", ""},
    {DO(TryGetAppOpenURLParam()), "GetFbBuffer()", "extern_GetAppOpenURLParam()"},
    {DO(TryGetAppPushLaunchParam("k")), R"(GetStringDataFromLaunchBundle("k"))",
     R"(extern_GetAppPushLaunchParam("k"))"},
    {DO(GetFacebookDPInfo()), "GetDetailInfoFromFacebook()", ""},

    {DO(IsNativeLoadSuccess()), "IsNativeLoadSuccess()", ""},
    {DO(GetOSIntVersion()), "GetOSIntVersion()", ""},
    {DO(GetOSVersion()), "GetOSVersion()", ""},
    {DO(GetAppVersionCode()), "GetAppVersionCode()", ""},
    {DO(GetAppVersion()), "GetAppVersion()", "extern_getAppVersion()"},
    {DO(GetAppVersion()), "", "extern_getAppVersion()"},
    {DO(GetSDKVersion()), "GetSDKVersion()", "extern_getSDKVersion()"},
    {DO(GetSDKUserID()), "GetUserId()", "extern_getSDKUserID()"},
    {DO(GetFPID()), "GetFPID()", "extern_getSDKfpid()"},
    {DO(GetGAID()), "GetGAID()", ""},
    {DO(CanGetIDFA()), "", "extern_canGetIDFA()"},
    {DO(GetIDFA()), "", "extern_GetIDFA()"},
    {DO(GetFreeStorageSpace()), "GetFreeStorageSpace()", "extern_getFreeStorageSpace()"},
    {DO(GetTotalStorageSpace()), "GetDeviceTotalBytes()", "extern_getTotalStorageSpace()"},
    {DO(GetFreeMemorySpace()), "GetFreeMemorySpace()", ""},
    {DO(IsTablet()), "IsTablet()", ""},
    {DO(IsLowDevice()), "isLowDevice()", ""},
    {DO(GetPXByDP(8)), "GetPXByDP(8)", ""},
    {DO(GetPXByDP(8)), "", ""},
    {DO(DeviceVibrate(DeviceVibrateLevel::level3)), "vibrator(3)", "extern_deviceVibrate(3)"},
    {DO(SetScreenAutoLock(false)), "SetScreenAutoLock(false)", ""},
    {DO(CopyToClipboard("t")), R"(CopyToClipborad("t"))", ""},
    {DO(SetInstallTime(7)), "SetInstallTime(7L)", ""},
    {DO(SetB2BFlag(true)), "SetB2BFlag(true)", "extern_SetB2BFlag(true)"},
    {DO(IsInstallApp(AppType::Facebook)), R"(IsInstallApp("social"))", R"(extern_IsInstallApp("fb://"))"},
    {DO(IsInstallApp(AppType::ZKQ)), R"(IsInstallApp("pro"))", ""},
    {DO(IsInstallApp(AppType{9})), "", ""},
    {DO(OpenApp("s")), "", R"(extern_OpenApp("s"))"},
    {DO(Log("l")), R"(Log("l"))", R"(extern_Log("l"))"},

    {DO(CheckStoragePermission()), "CheckStoragePermission()", ""},
    {DO(GetDeviceAvailablePath()), "GetAvailablePath()", ""},
    {DO(UploadFile("f", "s")), R"(uploadFile("f", "s"))", ""},
    {DO(WriteFileByNative("/dev/null/f", kBytes)), R"(WriteFile("AQID", "/dev/null/f"))",
     R"(extern_WriteAllBytes("/dev/null/f", "AQID"))"},
    {DO(WriteFileByNative("", kBytes)), "", ""},
    {DO(SetSqliteString("k", "v")), R"(SetString("k", "v"))", R"(extern_PlayerPrefs_SetString("k", "v"))"},
    {DO(GetSqliteString("k", "d")), R"(GetString("k", "d"))", R"(extern_PlayerPrefs_GetString("k"))"},
    {DO(NativePlayerPrefs_Save()), "", "extern_PlayerPrefs_Save()"},

    {DO(OpenWebView("https://a", "t")), R"(! OpenWebView("https://a", "t"))",
     R"(! extern_OpenWebView("https://a"))"},
    {DO(OpenWebView("", "t")), "", ""},
    {DO(SendEMail("a@b", "s t", "c")), R"(! SendAndroidEMail("a@b", "s t", "c"))",
     R"(! extern_OpenURL("mailto:a@b?subject=s t&body=c"))"},
    {DO(TurnToRate()), "! TurnToRate()", "!"},
    {DO(ShowSystemMsgWindow("t", "c")), R"(ShowSystemMsgWindow("t", "c"))", R"(! extern_ShowAlertView("t", "c"))"},
    {DO(GoToSystemSetting(GoToSystemSettingType::Notification)), "", "! extern_GoToSystemSetting(1)"},

    {DO(CheckIsAllowNotification(nullptr)), "", "extern_CheckIsAllowNotification()"},
    {DO(GetPushState()), "GetPushState()", ""},
    {DO(RegisterPush("t", "c", 23.99f)), R"(OpenPush("t", "c", 23))", ""},
    {DO(RegisterPush("t", "c", 2.9f, "p")), R"(OpenPush("t", "c", 2, "p"))", ""},
    {DO(OpenPush("[]")), R"(OpenPush("[]"))", ""},
    {DO(ClearPush()), "ClosePush()", ""},

    {DO(StartAdLogic()), "StartAdLogic()", "extern_startAD()"},
    {DO(StartAdLogic()), "", "extern_startAD()"},
    {DO(SetAutoLoadAdEnable(true)), "", "extern_SetAutoLoadAdEnable(true)"},
    {DO(LoadInterstitialAd()), "", "extern_LoadInterstitialAD()"},
    {DO(LoadVideoAd()), "", "extern_LoadVideoAD()"},
    {DO(LoadOpenAd()), "", "extern_LoadOpenAD()"},
    {DO(GetVideoAdsReadyInfo()), "GetRewardVideoReadyInfo()", "extern_getRewardReadyAds()"},
    {DO(GetInterstitialAdsReadyInfo()), "", "extern_getInterstitialReadyAds()"},
    {DO(GetOpenAdsReadyInfo()), "", "extern_getOpenADReadyAds()"},
    {DO(IsCanShowBanner()), "IsBannerSuc()", "extern_isBannerReady()"},
    {DO(ShowOrHideBannerAD(true, kTopLeft)), R"(ShowBottomADBannar("top_left"))", "extern_showADBannar()"},
    {DO(ShowOrHideBannerAD(false, kTopLeft)), "HiddenBottomADBannar()", "extern_hideADBannar()"},
    {DO(ShowOrHideBNativeBannerAD(true, kTopLeft)), R"(ShowNativeADBannar("top_left"))", ""},
    {DO(ShowOrHideBNativeBannerAD(false, kTopLeft)), "HiddenNativeADBannar()", ""},
    {DO(GetADBannerHeight()), "GetAdaptiveBannerHeight()", "extern_getADBannerHeight()"},
    {DO(IsCanShowInterstitialAD("p")), R"(IsInterstitialADSuc("p"))", R"(extern_isInterstitialReady("p"))"},
    {DO(ShowInterstitialAD("p", 1, 2)), R"(ShowInterstitialAD("p", 1, 2))",
     R"(extern_showInterstitialAD("p", 1, 2))"},
    {DO(ShowInterstitialAD(std::nullopt, 1, 2)), R"(ShowInterstitialAD("", 0, 0))",
     "extern_showInterstitialAD(null, 1, 2)"},
    {DO(IsCanPlayVideo("p")), R"(IsRewardVideoSuc("p"))", R"(extern_isRewardVideoReady("p"))"},
    {DO(ShowRewardVideo("p")), R"(ShowRewardVideo("p"))", R"(extern_showRewardVideo("p"))"},
    {DO(IsCanShowOpenAd()), "IsOpenAdSuc()", "extern_isOpenAdReady()"},
    {DO(ShowOpenAd()), "ShowOpenAd()", "extern_ShowOpenAd()"},
    {DO(HiddenAllAds()), "HiddenAllAds()", "extern_HiddenAllAds()"},
    {DO(TriggerDebugMsg("m")), R"(TriggerDebug("m"))", R"(extern_TriggerDebugMsg("m"))"},
    {DO(IsGDPRUser()), "IsGDPRUser()", "extern_IsGDPRUser()"},
    {DO(ShowUMPConsentView()), "ShowUMPConsentView()", "extern_ShowUMPConsentView()"},
    {DO(SetPersonalizedAds(true)), "SetPersonalizedAds(true)", "extern_setPersonalizedAds(true)"},
    {DO(NeedProcessADPermission()), "", "extern_NeedProcessADPermission()"},
    {DO(CheckAdvertisingTrackingEnabled()), "", "extern_CheckAdvertisingTrackingEnabled()"},
    {DO(CanRequestADPermission()), "", "extern_CanRequestADPermission()"},
    {DO(IsGrantADPermission()), "", "extern_IsGrantADPermission()"},
    {DO(RequestADPermission(nullptr)), "", "! extern_RequestADPermission()"},

    {DO(SendFlurryEvent("e", kMap)), R"(SendAnalyticsEvent("e", )" + kJson + ")",
     R"(extern_sendFlurryEvent("e", )" + kJson + ")"},
    {DO(SendFlurryEvent("e", {})), R"(SendAnalyticsEvent("e", "{}"))", ""},
    {DO(SendProperty("k", "v", SDKPropertyType::SetUserProperty)), R"(SendProperty("k", "v", 0))",
     R"(extern_setUserProperty("{"k":"v"}"))"},
    {DO(SendProperty("k", "", SDKPropertyType::SetUserProperty)), R"(SendProperty("k", "", 0))", ""},
    {DO(SendProperty("k", "v", SDKPropertyType::SetAddedProperty)), R"(SendProperty("k", "v", 1))",
     R"(extern_setAddedProperty("k", "v"))"},
    {DO(SendProperty("k", "v", SDKPropertyType::SetOnceProperty)), R"(SendProperty("k", "v", 2))",
     R"(extern_setOnceProperty("k", "v"))"},
    {DO(SendLaunchEvent("a", {}, "b")), R"(SendLaunchEvent("b"))", R"(extern_sendFirebaseEvent("a", null, "b"))"},
    {DO(SendRecomentEvent("e", std::nullopt)), R"(SendRecommentEvent("e", ""))",
     R"(extern_sendRecomentEvent("e", null))"},
    {DO(SendErrorExceptionEvent("e", kMap)), "", R"(extern_sendErrorExceptionEvent("e", )" + kJson + ")"},
    {DO(SendAdjustEvent("t", {{"k", "v"}})), "", R"(extern_sendAdjustEvent("t", "{"k":"v"}"))"},
    {DO(SendEngineException("c", "f", "t", "o")), R"(SendEngineException("c", "f", "t", "o"))", ""},
    {DO(SendEngineExceptionBatch("b")), R"(SendEngineExceptionBatch("b"))", ""},
    {DO(SendEngineExceptionBatch("")), "", ""},
    {DO(SetTGATimestamp(12)), "", R"(extern_setThinkingDataTimestamp("12"))"},

    {DO(Login(LoginPlatformType::Google, "c")), R"(! loginGoogle("c"))",
     R"(! extern_SetFirebaseCollectionName("c") extern_Login(2))"},
    {DO(Login(LoginPlatformType::Apple, "c")), R"(! loginFacebook("c"))",
     R"(! extern_SetFirebaseCollectionName("c") extern_Login(3))"},
    {DO(Login(LoginPlatformType::Unknown, "c")), "", R"(! extern_SetFirebaseCollectionName("c") extern_Login(-1))"},
    {DO(Logout(LogoutPlatformType::Google)), "logoutClient(2)", "extern_Logout(2)"},
    {DO(IsAppleLoginSupport()), "", "extern_IsAppleLoginSupport()"},
    {DO(SetUserIDToSDK("u")), "", R"(extern_setUserID("u"))"},
    {DO(initInstallSuccess()), "initInstallSuccess()", ""},
    {DO(onLoginSuccess("u")), R"(onLoginSuccess("u"))", ""},
    {DO(onLoginFail("u", 4, "m")), R"(onLoginFail("u", 4L, "m"))", ""},
    {DO(GetUserInfo(kNoReply)), "getLoginUserInfo()", "extern_GetCurrentLoginUserInfo()"},
    {DO(GetStoreData("c", "k", kNoReply)), R"(getFirebaseDocData("c", "k"))", R"(extern_GetStoreData("c", "k"))"},
    {DO(DeleteStoreData("c", nullptr)), "", R"(extern_DeleteStoreData("c"))"},
    {DO(UpdateOrAddData("c", "k", 5, true, "x", nullptr)), R"(updateOrAddDocData("c", "k", "{"data":5}"))",
     R"(extern_UpdateOrAddData("c", "k", "{"value":5}", true, "x"))"},
    {DO(UpdateOrAddData("c", "", "v", true, "x", nullptr)), R"(updateOrAddDocData("c", "", "{"data":"v"}"))", ""},
    {DO(UpdateOrAddBatchData("c", "[]", "x", nullptr)), R"(batchUpdateOrAddDocData("c", "[]", "x"))",
     R"(extern_UpdateOrAddBatchData("c", "[]", "x"))"},
    {DO(AddDocumentListener("c", nullptr)), R"(addFireDataListener("c"))", R"(extern_AddDocumentListener("c"))"},
    {DO(RemoveDocumentListener("c", nullptr)), R"(removeFireDataListener("c"))",
     R"(extern_RemoveDocumentListener("c"))"},
    {DO(AddTargetKeyListener("c", "k", nullptr)), R"(addTargetKeyListener("c", "k"))", ""},
    {DO(RemoveTargetKeyListenrer("c", "k")), R"(removeTargetKeyListener("c", "k"))", ""},

    {DO(SaveToPhotoAlbum(kBytes)), "! SavePicture(<3 bytes>)", R"(! extern_SaveToPhotoAlbum("AQID"))"},
    {DO(SaveToPhotoAlbum("n", kBytes)), R"(! SavePicture("n", <3 bytes>))", R"(! extern_SaveToPhotoAlbum("AQID"))"},
    {DO(SaveToPhotoAlbum("n", {})), "", ""},
    {DO(SaveVideoToAlbum("v")), R"(! SaveVideo("v"))", R"(! extern_SaveVideoToAlbum("v"))"},
    {DO(SetWallPaper(kBytes)), R"(! SetWallPaper("AQID"))", ""},
    {DO(SharePicture("p", nullptr)), R"(! shareImage("p"))", R"(! extern_SharePicture("p"))"},
    {DO(SharePicture("", nullptr)), R"(! shareImage(""))", ""},
    {DO(ShareVideo("v", nullptr)), R"(! shareVideo("v"))", R"(! extern_ShareVideo("v"))"},
    {DO(ShowImagePicker(1, 2, "f")), "", R"(extern_ShowImagePicker(1, 2, "f"))"},
    {DO(isCanCreateVideo()), "CanCreateVideo()", ""},
    {DO(CreateVideo("f", "o", 30, "{}")), R"(CreateVideo("f", "o", 30, "{}"))",
     R"(extern_CreateVideo("f", "o", 30, "{}"))"},
    {DO(StartRecordFrame("o", 1, 2, 30)), R"(startRecordFrame("o", 30))",
     R"(extern_StartRecordVideoFrame("o", 1, 2, 30))"},
    {DO(UpdateRecordFrame("p")), R"(updateFrame("p"))", R"(extern_UpdateRecordVideoFrame("p"))"},
    {DO(StopRecordAction()), "stopRecord()", "extern_StopRecordVideoFrame()"},
    {DO(ForceExit()), "ForceExit()", ""},
};
// clang-format on

void ExpectCalls(RuntimePlatform platform, std::string Row::*column) {
  // Sets the platform up before the loop first asks for the manager.
  test::TestPhone phone(platform);
  test::ErrorCapture errors;
  Settings::SetString("native.socialAppPackage", "social");
  Settings::SetString("native.proEditionPackage", "pro");
  std::vector<std::string> sent;
  // The notice has to go out before the native call that opens the window. If a call has already
  // been recorded by then, the text becomes "late!", which matches no row. The event is static, so
  // it can be listened to before the manager is fetched.
  SDKManager::onWillShowSystemWindow.Add(
      [&] { sent.push_back(phone.native.calls().empty() ? "!" : "late!"); });

  for (const Row& row : kRows) {
    sent.clear();
    // Needed for the notice as well as for the comparison: calls left from the row before would
    // turn each "!" into "late!".
    phone.native.ClearCalls();
    row.operation(*SDKManager::Instance());
    // The notice was noted while the operation ran, so the calls are appended behind it.
    // OpenWebView on Android thus reads as "!", a space and then the call.
    for (const auto& call : phone.native.calls()) sent.push_back(call.ToString());
    // The row is a reference into the array, so the difference of the addresses is its index,
    // counted from zero.
    EXPECT_EQ(fmt::to_string(fmt::join(sent, " ")), row.*column) << "row " << &row - kRows;
  }
  // The desktop knows every one of these calls, and the bridge every reply that they caused.
  test::RunFrames(2);
  // The errors are taken once for the whole table, so a failure here does not tell which row
  // caused it. The frames before it give delayed replies time to arrive.
  EXPECT_THAT(errors.Take(), IsEmpty());
}

// The column is passed as a pointer to member, so both platforms run the same operations in the
// same order and differ only in the text they are held to.
TEST(NativeCalls, Android) {
  ExpectCalls(RuntimePlatform::Android, &Row::android);
}

TEST(NativeCalls, Ios) {
  ExpectCalls(RuntimePlatform::Ios, &Row::ios);
}

TEST(NativeCalls, AFailingJavaCallAnswersZeroAndLogsOneLine) {
  // Without an argument the phone is an Android one, as the error text expected below shows.
  test::TestPhone phone;
  test::ErrorCapture errors;
  SDKManager& sdk = *SDKManager::Instance();
  for (const char* name : {"GetFreeStorageSpace", "GetString", "IsTablet", "GetAppVersion"})
    phone.native.Fail(name);

  // A failed call answers the zero of its type: 0, false or an empty text. The exception does not
  // reach the caller.
  EXPECT_EQ(sdk.GetFreeStorageSpace(), 0);
  EXPECT_THAT(errors.Take(),
              ElementsAre("Call android failed, method = GetFreeStorageSpace, caused: scripted failure"));
  // The caller's default is not used when the read itself fails, so nullopt can be told apart from
  // a value that was answered.
  EXPECT_EQ(sdk.GetSqliteString("k", "default"), std::nullopt);
  EXPECT_FALSE(sdk.IsTablet());
  EXPECT_EQ(sdk.GetAppVersion(), "");

  // Both calls would succeed from here on. The false that the failed IsTablet gave has been
  // remembered and stays, while the empty version was not kept and is asked for again.
  phone.native.Answer("IsTablet", true);
  phone.native.Answer("GetAppVersion", "1.2.3.4");
  EXPECT_FALSE(sdk.IsTablet()) << "a flag is never asked again";
  EXPECT_EQ(sdk.GetAppVersion(), "1.2.3.4");
}

TEST(NativeCalls, AndroidWithoutItsJavaSide) {
  test::TestEngine engine;
  test::ErrorCapture errors;
  // This test uses a bare engine instead of a scripted phone, so there is no Java side to answer.
  // The platform is set before the manager is first asked for.
  Application::SetPlatform(RuntimePlatform::Android);
  std::vector<SetWallPaperResult> results;
  SDKManager& sdk = *SDKManager::Instance();
  // The listener must be in place before SetWallPaper is called, as the result is expected without
  // a frame being run in between.
  sdk.onSetWallPaperResult.Add([&](SetWallPaperResult result) { results.push_back(result); });

  // Initialising still reports success when the Java object cannot be made, and the problem shows
  // only in the log. Two lines are expected, and the wording of the first is left open.
  EXPECT_TRUE(sdk.InitSDKManager());
  EXPECT_THAT(errors.Take(), ElementsAre(testing::_, "Init AndroidJavaObject Failed"));
  // Answers true although there is nobody to ask, so a caller cannot take this as proof that the
  // Java side exists.
  EXPECT_TRUE(sdk.isCanCreateVideo());
  sdk.SetWallPaper(kBytes);
  // The failure is reported through the usual event, so a caller waiting for a result is not left
  // without one.
  EXPECT_THAT(results, ElementsAre(SetWallPaperResult::Failed));
}

TEST(NativeCalls, IosWithoutItsLayerAnswersStandByValues) {
  test::TestEngine engine;
  Application::SetPlatform(RuntimePlatform::Ios);
  SDKManager& sdk = *SDKManager::Instance();
  // A missing layer gives -1 here, whereas a failing Java call on Android gives 0.
  EXPECT_EQ(sdk.GetFreeStorageSpace(), -1);
  EXPECT_EQ(sdk.GetSDKVersion(), "no ios sdk");
  // Logging out counts as done when there is no layer that could hold a login.
  EXPECT_TRUE(sdk.Logout(LogoutPlatformType::Apple));
  // The caller's default comes back here, unlike the nullopt of a failed read on Android.
  EXPECT_EQ(sdk.GetSqliteString("k", "default"), "default");
}

TEST(NativeCalls, ThePlainBridgeReachesNoNativeLayerAndIsNeverRemade) {
  test::TestPhone phone(RuntimePlatform::Desktop);
  // The pointer is fetched once and used for the whole table, which includes storing "v" under the
  // key "k".
  SDKManager* sdk = SDKManager::Instance();
  for (const Row& row : kRows) row.operation(*sdk);
  EXPECT_THAT(phone.native.calls(), IsEmpty());
  // Neither the "v" that the table stored nor the caller's default comes back: the plain bridge
  // answers an empty text.
  EXPECT_EQ(sdk->GetSqliteString("k", "default"), "");

  // The object is given a frame to go away. After that Instance() answers null and does not build
  // a second manager, so code that runs late must expect null.
  Destroy(sdk->sceneObject());
  test::RunFrames();
  EXPECT_EQ(SDKManager::Instance(), nullptr);
}

TEST(NativeCalls, ReadyListsHaveEachPlatformsForm) {
  // The iOS half runs in a process of its own, so the Android half below starts with a manager
  // that has seen no other platform.
  test::InFreshProcess([] {
    test::TestPhone phone(RuntimePlatform::Ios);
    phone.native.Answer("extern_getRewardReadyAds", "[3,5]");
    phone.native.Answer("extern_getOpenADReadyAds", "3,5");
    // iOS sends a JSON array, with brackets.
    EXPECT_EQ(SDKManager::Instance()->GetVideoAdsReadyInfo(), std::vector({3, 5}));
    // The same numbers without brackets are not a JSON array, so the answer is nullopt and not a
    // partial list.
    EXPECT_EQ(SDKManager::Instance()->GetOpenAdsReadyInfo(), std::nullopt);
  });
  test::TestPhone phone;
  // With no list scripted yet there is no value at all, which differs from an empty list.
  EXPECT_EQ(SDKManager::Instance()->GetVideoAdsReadyInfo(), std::nullopt);
  // Android sends plain text split at commas. The entry that is not a number is dropped and the
  // space before the last one is tolerated, so "3,x, 5" gives 3 and 5.
  phone.native.Answer("GetRewardVideoReadyInfo", "3,x, 5");
  EXPECT_EQ(SDKManager::Instance()->GetVideoAdsReadyInfo(), std::vector({3, 5}));
}

TEST(NativeCalls, TheSocialPageOpensInItsAppWhenThatIsInstalled) {
  test::TestPhone phone;
  std::vector<std::string> opened;
  // Collects the addresses instead of judging each call, so calls that open nothing can be seen by
  // their absence.
  Application::onOpenUrl.Add([&](const std::string& url) { opened.push_back(url); });
  SDKManager& sdk = *SDKManager::Instance();

  // The app does not count as installed yet, so the web address in the third part is opened.
  sdk.TurnToFaceBook("hueloom|hueloom|https://own");
  phone.native.Answer("IsInstallApp", true);
  for (const char* url :
       {"hueloom|hueloom|https://own", "x|hueloom|https://other", "x|hueloom|", "https://no"}) {
    // With the app installed, the first text leads to the page inside the app. The second, which
    // starts with "x", still opens its web address.
    sdk.TurnToFaceBook(url);
  }
  // Five calls give three addresses: an empty third part opens nothing, and neither does a text
  // without the two bars.
  EXPECT_THAT(opened, ElementsAre("https://own", "fb://page/hueloom", "https://other"));
}

}  // namespace
}  // namespace hueloom
