/*
 * Gathers the calls that lead out of the game, together with the storage question and the clearing
 * of cache folders. Links come from the settings or the caller, are completed with the account
 * host where needed and go to the bridge; sharing is passed on to ShareManager. Nothing is kept
 * between calls, so there is no order to observe.
 */
#include "account/game_helper.h"

#include "account/share/share_manager.h"
#include "app/state/global_data.h"
#include "app/storage/file_util.h"
#include "app/storage/path_define.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/application/system_info.h"
#include "engine/codec/json.h"
#include "engine/codec/url.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "net/pictures/device/gpu_info.h"
#include "views/common/message_box.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

// Our own pages are served by the account host.
std::string OnOwnServer(const std::string& link) {
  return LinkOnHost(link, Settings::GetString("hosts.account"));
}

void OpenPage(const char* setting, const char* title) {
  SDKManager::Instance()->OpenWebView(OnOwnServer(Settings::GetString(setting)), title);
}

// The numbers {0} to {9} match the order of the values in GotoEmail_ContactUs, so a field added or
// moved here has to change there as well. The package name is joined in directly and takes no
// number. The empty lines at the top leave the player room to write.
std::string FeedbackTemplate() {
  return "\n\n\n\n\n\n\n\n\n"
         "***Please don't delete the information below.***\n"
         "###########################\n"
         "PxAccountID:{0}\nDistinctID:{1}\nVersion:{2}\n"
         "PackageName:" +
         Settings::GetString("links.packageId") +
         "\nADVersion:{3}\nDevice "
         "Model:{4}\nPlatform:{5}\nOSVersion:{6}\nRegion:{7}\nLanguage:{8}\nOther:{9}\n"
         "###########################\n"
         "***Please don't delete the information above.***";
}

}  // namespace

void GameHelper::OpenUrl_PrivacyPolicy() {
  OpenPage("links.privacyPolicy", "Privacy Policy");
}

void GameHelper::OpenUrl_TermsService() {
  OpenPage("links.termsOfUse", "Terms of Use");
}

void GameHelper::OpenUrl_Questionnaire() {
  OpenPage("links.survey", "Hueloom Jigsaw Survey");
}

void GameHelper::GotoComment() {
  SDKManager::Instance()->TurnToRate();
  Log::Info("go to comment!");
}

void GameHelper::GotoEmail_ContactUs() {
  SDKManager* const bridge = SDKManager::Instance();
  std::string body = FeedbackTemplate();
  // On desktop the values aren't asked for, and the placeholders stay in the text as they are.
  if (Application::platform() != RuntimePlatform::Desktop) {
    body = FormatText(body, {bridge->GetFPID(), bridge->GetSDKUserID(), bridge->GetAppVersion(),
                             bridge->GetSDKVersion(), SystemInfo::deviceModel(),
                             Application::platform() == RuntimePlatform::Android ? "Android" : "IOS",
                             SystemInfo::operatingSystem(), GlobalData::CountryCode,
                             Application::systemLanguage(), ToJsonText(CustomSystemInfo::CustomGPUInfo())});
  }
  bridge->SendEMail(Settings::GetString("links.feedbackMail"), "Jigsaw - Player Feedback", body);
}

void GameHelper::OpenAdAppLink(const std::string& link) {
  if (link.empty()) return;
  SDKManager* const bridge = SDKManager::Instance();
  // The placeholders are filled before the host is added, so a bare path may contain them too.
  // With app version 1.2.0, {0} becomes "HueloomPro1.2.0".
  bridge->OpenUrl(OnOwnServer(FormatText(link, {"HueloomPro" + bridge->GetAppVersion(), bridge->GetGAID()})));
}

void GameHelper::SharePicToSocial(const std::string& picNameID, OnResult onFinish) {
  ShareManager::Instance()->SharePicToSocial(picNameID, std::move(onFinish));
}

void GameHelper::RenderAndShareAchievementPicToSocial(const Template* card, std::any data,
                                                      OnResult onFinish) {
  ShareManager::Instance()->RenderAndShareAchievementPicToSocial(card, std::move(data), std::move(onFinish));
}

void GameHelper::TryToApplyStorageAccess(const OnResult& onfinish) {
  // The platform is tested first, so the bridge is asked about the permission on Android only.
  if (Application::platform() != RuntimePlatform::Android ||
      SDKManager::Instance()->CheckStoragePermission()) {
    return onfinish(true);
  }
  // The box answers later, when the caller's `onfinish` may be gone; bind_front keeps a copy for
  // each button. True here means that the player agreed to go on, not that the permission has been
  // granted.
  MessageBox::Show(LocalizeText("Storage access is needed to save your picture!"), "",
                   std::bind_front(onfinish, true), std::bind_front(onfinish, false));
}

// Empties the temporary data, the recorded frames and the finished videos' cache.
// ClearVideoCacheFile alone leaves the first two, for when only the videos should go.
void GameHelper::ClearTempCacheFile() {
  FileUtil::DeleteFolderContentRecursive(PathDefine::TempDataFolderPath());
  FileUtil::DeleteFolderContentRecursive(PathDefine::VideoRecordFrameCacheFolderPath());
  ClearVideoCacheFile();
}

void GameHelper::ClearVideoCacheFile() {
  FileUtil::DeleteFolderContentRecursive(PathDefine::VideoCacheFolderPath());
}

}  // namespace hueloom
