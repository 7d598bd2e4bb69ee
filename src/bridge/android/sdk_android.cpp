/*
 * Carries the game's requests to the Java layer and turns its replies into records, callbacks and
 * events. Requests go out by method name through `m_java`, or through ShowSystemUI for many of
 * those that open a system window. Replies arrive as a method name and a text in Dispatch, which
 * finds the handler; the handler parses the text, falls back to a fixed result for words it does
 * not know, and informs whoever waits. Cloud documents are left to `m_documents`.
 */
#include "bridge/android/sdk_android.h"

#include "bridge/message_table.h"
#include "bridge/native_reply.h"
#include "engine/application/application.h"
#include "engine/codec/base64.h"
#include "engine/codec/number_text.h"
#include "engine/storage/settings.h"
#include "framework/util/debuger.h"
#include "framework/util/parse_helper.h"

namespace hueloom {
namespace {

// The enum's number is the index, so the order of the words must follow SDKTargetLayout: 3 gives
// "top". A number past the end makes at() throw.
std::string PositionWord(SDKTargetLayout pos) {
  constexpr std::array kWords = {"bottom", "bottom_left", "bottom_right", "top", "top_left", "top_right"};
  return kWords.at(static_cast<size_t>(pos));
}

// An empty message gives the record's defaults. Otherwise a missing or unknown result reads as
// Failed and an unknown platform as Unknown, while missing texts do not stop the reading.
LoginPlatformResultInfo ReadLoginReply(const std::string& message) {
  LoginPlatformResultInfo info;
  if (message.empty()) return info;

  using enum LoginPlatformResult;
  using enum LoginPlatformType;
  const NativeReply reply(message);
  info.result = Decode<LoginPlatformResult>(reply.OptionalText("LoginResult"),
                                            {{"Success", Success}, {"Cancel", Cancel}})
                    .value_or(Failed);
  info.platformType = Decode<LoginPlatformType>(reply.OptionalText("LoginPlatform"),
                                                {{"Facebook", Facebook}, {"Google", Google}})
                          .value_or(Unknown);
  info.userID = reply.OptionalText("UserId");
  info.userName = reply.OptionalText("UserName");
  info.userPortraitUrl = reply.OptionalText("UserPhoto");
  return info;
}

}  // namespace

bool SDK_Android::Dispatch(std::string_view method, Text text) {
  static const MessageTable<SDK_Android> kMessages = {
      {"DeferredDeepLinkCallBack", &SDK_Android::DeferredDeepLinkCall},
      {"OnGetUserInfo", &SDK_Android::OnGetUserInfo},
  };
  static const MessageTable<AndroidDocuments> kDocumentMessages = {
      {"OnGetStoreData", &AndroidDocuments::OnGetStoreData},
      {"OnRecieveDocInfoChanged", &AndroidDocuments::OnRecieveDocInfoChanged},
      {"OnRecieveTargetKeyChanged", &AndroidDocuments::OnRecieveTargetKeyChanged},
  };
  // The first table that knows the method ends the search, so names listed here come before those
  // of SDKManager.
  return Deliver(kMessages, *this, method, text) || Deliver(kDocumentMessages, m_documents, method, text) ||
         SDKManager::Dispatch(method, text);
}

bool SDK_Android::InitSDKManager() {
  // On other platforms the native layer is not started, and true is answered all the same.
  if (Application::platform() == RuntimePlatform::Android) m_java.Init();
  return true;
}

std::string SDK_Android::GetDeepLinkInfo() {
  return m_java.isInitialised() ? m_java.Call<std::string>("getDeepLinkInfo") : "";
}

// An empty slot means "not known yet", so an empty answer is asked for again at the next call.
std::string SDK_Android::StoredText(std::string& slot, std::string_view method) {
  if (slot.empty()) slot = m_java.Call<std::string>(method);
  return slot;
}

int SDK_Android::GetPXByDP(int dpValue) {
  // Each dp value is asked for once; later calls are answered from the map without crossing to
  // Java.
  if (!mDpsDict.contains(dpValue)) mDpsDict[dpValue] = m_java.Call<int>("GetPXByDP", dpValue);
  return mDpsDict[dpValue];
}

// The package to look for comes from the settings; apps other than these two are answered without
// a call.
bool SDK_Android::IsInstallApp(AppType app) {
  if (app != AppType::Facebook && app != AppType::ZKQ) return false;
  const char* setting = app == AppType::Facebook ? "native.socialAppPackage" : "native.proEditionPackage";
  return m_java.Call<bool>("IsInstallApp", Settings::GetString(setting));
}

bool SDK_Android::DoWriteFile(Text path, ByteView bytes) {
  // The bytes travel as Base64 text, four characters for every three bytes, and come before the
  // path.
  return m_java.Call<bool>("WriteFile", Base64Encode(bytes), path);
}

void SDK_Android::OpenWebView(Text url, Text title) {
  if (!url.empty()) ShowSystemUI("OpenWebView", url, title);
}

void SDK_Android::StartAdLogic() {
  // The exchange sets the flag and reads the old value in one step, so only the first call reaches
  // Java.
  if (!std::exchange(mAdFlag, true)) m_java.Call("StartAdLogic");
}

// No answer gives nullopt, which differs from a list with nothing ready. Parts that are not
// numbers are skipped: "1,x,3" gives 1 and 3.
SDKManager::ReadyAds SDK_Android::GetVideoAdsReadyInfo() {
  const auto answer = m_java.Call<std::string>("GetRewardVideoReadyInfo");
  if (answer.empty()) return std::nullopt;
  std::vector<int> ready;
  for (const std::string_view part : ParseHelper::Split(answer, ',')) {
    if (const auto number = ParseNumber<int>(part)) ready.push_back(*number);
  }
  return ready;
}

// True means that the request was made, not that a banner is on screen; the other show methods
// below answer the same way.
bool SDK_Android::ShowOrHideBannerAD(bool flag, SDKTargetLayout pos) {
  flag ? m_java.Call("ShowBottomADBannar", PositionWord(pos)) : m_java.Call("HiddenBottomADBannar");
  return true;
}

bool SDK_Android::ShowOrHideBNativeBannerAD(bool flag, SDKTargetLayout pos) {
  flag ? m_java.Call("ShowNativeADBannar", PositionWord(pos)) : m_java.Call("HiddenNativeADBannar");
  return true;
}

bool SDK_Android::ShowInterstitialAD(const std::optional<std::string>& param, int coolDown, int timeCD) {
  // Without `param` both cool-downs are sent as 0, whatever the caller passed.
  m_java.Call("ShowInterstitialAD", param.value_or(""), param ? coolDown : 0, param ? timeCD : 0);
  return true;
}

bool SDK_Android::ShowRewardVideo(Text param) {
  m_java.Call("ShowRewardVideo", param);
  return true;
}

void SDK_Android::onVideoComplete(Text args) {
  SDKManager::onVideoComplete(args);
  Debuger::Log("reward video play complete" + args);
}

void SDK_Android::OnADRevenueMsg(Text msg) {
  if (const auto info = ReadRevenue(msg, {"adunit_format", "publisher_revenue"}, "SDK_Android")) {
    onADRevenue.Raise(*info);
  }
}

void SDK_Android::SendEngineExceptionBatch(Text args) {
  if (!args.empty()) m_java.Call(android::kSendExceptionBatch, args);
}

void SDK_Android::Login(LoginPlatformType type, Text firebaseCollectionName) {
  if (type == LoginPlatformType::Unknown) return;
  // Unknown was turned away above, so what is not Google goes to the Facebook login.
  ShowSystemUI(type == LoginPlatformType::Google ? "loginGoogle" : "loginFacebook", firebaseCollectionName);
}

void SDK_Android::onLoginSuccess(Text id) {
  if (!id.empty()) m_java.Call("onLoginSuccess", id);
}

void SDK_Android::OnLoginResultMessage(Text resultStr) {
  CallLoginResult(ReadLoginReply(resultStr));
}

void SDK_Android::OnGetUserInfo(Text resultStr) {
  LoginPlatformResultInfo info = ReadLoginReply(resultStr);
  // Whoever waits for user info is not told of a cancel; it arrives as a failure.
  if (info.result == LoginPlatformResult::Cancel) info.result = LoginPlatformResult::Failed;
  m_documents.OnGetUserInfo(info);
}

void SDK_Android::OnUpdateOrAddData(Text state) {
  if (state.empty()) return;
  // Only the exact text "true" counts as success. The latest write's own callback hears of it
  // before the global event does.
  const UpdateAccountResultInfo info{state == "true" ? AccountResultType::Success : AccountResultType::Failed,
                                     ""};
  m_documents.OnUpdateOrAddData(info);
  onUpdateOrAddDataGlobalCallback.Raise(info);
}

void SDK_Android::SaveToPhotoAlbum(ByteView imageBytes) {
  // The view is copied into Bytes of its own, so the argument does not point into the caller's
  // buffer.
  if (!imageBytes.empty()) ShowSystemUI("SavePicture", Bytes(imageBytes.begin(), imageBytes.end()));
}

void SDK_Android::SaveToPhotoAlbum(Text picName, ByteView imageBytes) {
  if (!imageBytes.empty()) ShowSystemUI("SavePicture", picName, Bytes(imageBytes.begin(), imageBytes.end()));
}

void SDK_Android::SaveVideoToAlbum(Text videoPath) {
  if (!videoPath.empty()) ShowSystemUI("SaveVideo", videoPath);
}

// Each path through here reports a result: without a started native layer or with an empty image
// it is Failed, and no system window is announced.
void SDK_Android::SetWallPaper(ByteView imageBytes) {
  bool isSet = false;
  if (m_java.isInitialised() && !imageBytes.empty()) {
    CallWillShowSystemWindowEvent();
    isSet = m_java.Call<bool>("SetWallPaper", Base64Encode(imageBytes));
  }
  OnSetWallPaperResult(isSet ? SetWallPaperResult::Success : SetWallPaperResult::Failed);
}

void SDK_Android::OnSaveToPhotoAlbumResultMessage(Text resultStr) {
  // The native number is cast to the enum as it is, so both sides must use the same numbers; a
  // text that is no number becomes Failed_Unknow.
  const auto code = ParseNumber<int>(resultStr);
  OnSaveToPhotoAlbumResult(code ? static_cast<SavePhotoResult>(*code) : SavePhotoResult::Failed_Unknow);
}

void SDK_Android::OnSharePictureResult(Text msg) {
  using enum ShareResult;
  // Only "0" and "2" are singled out here, and any other text counts as Success.
  // OnShareVideoResult falls back to Failed instead, so "5" is a success for a picture and a
  // failure for a video.
  mSharePictureCallback(Decode<ShareResult>(msg, {{"0", Failed}, {"2", Cancel}}).value_or(Success));
}

void SDK_Android::OnShareVideoResult(Text msg) {
  using enum ShareResult;
  mShareVideoCallback(Decode<ShareResult>(msg, {{"1", Success}, {"2", Cancel}}).value_or(Failed));
}

}  // namespace hueloom
