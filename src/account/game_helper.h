#pragma once

#include <any>
#include <functional>
#include <string>

namespace hueloom {

class Template;

// The ways out of the game: web pages, the store, mail and the share sheet. The addresses are the settings
// "links.*"; a bare path is a page of the account server. Main thread only.
struct GameHelper {
  using OnResult = std::function<void(bool)>;

  static void OpenUrl_PrivacyPolicy();
  static void OpenUrl_TermsService();
  static void OpenUrl_Questionnaire();
  static void GotoComment();
  // The feedback mail, with what support needs to know about the device below the player's words.
  static void GotoEmail_ContactUs();
  // {0} in the link becomes the edition and version, {1} the advertising id.
  static void OpenAdAppLink(const std::string& link);

  // As in ShareManager.
  static void SharePicToSocial(const std::string& picNameID, OnResult onFinish);
  static void RenderAndShareAchievementPicToSocial(const Template* card, std::any data, OnResult onFinish);

  // Answers at once unless Android lacks the permission, when it asks the player whether to go on.
  static void TryToApplyStorageAccess(const OnResult& onfinish);

  static void ClearTempCacheFile();
  static void ClearVideoCacheFile();
};

}  // namespace hueloom
