#pragma once

#include <filesystem>

#include "desktop/services/album.h"
#include "desktop/services/mailbox.h"
#include "desktop/services/native_log.h"
#include "desktop/services/opener.h"
#include "desktop/services/string_store.h"
#include "desktop/services/video_builder.h"

namespace hueloom::desktop {

// What a desktop has to offer in place of a phone. The Android and the iOS layer both answer from here.
class Services {
 public:
  // Unless `interactive`, nothing is opened or shown, and the album lies inside `dataDir`.
  Services(const std::filesystem::path& dataDir, bool interactive);

  const std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
  StringStore strings;
  NativeLog log;
  Album album;
  Opener opener;
  VideoBuilder videos{mailbox};

  const std::filesystem::path& dataDir() const { return m_dataDir; }
  // In bytes, of the disk that holds the data folder; -1 when unknown.
  int64_t freeStorage() const;
  int64_t totalStorage() const;

  // Four numbers; the last is the build's.
  static std::string appVersion();
  static std::string layerVersion();
  // Names this installation in analytics and support mail. It opens no account.
  std::string InstallId();

  // The local identity, which stands for an account on any platform.
  bool SignIn();
  void SignOut() { m_userId.clear(); }
  // Empty while signed out.
  const std::string& userId() const { return m_userId; }
  static constexpr char kUserName[] = "Player";

  static bool WriteFile(const std::string& path, const std::string& base64);
  // Opens a file that the album has taken, and posts `message` with one of the two codes.
  void Share(const std::optional<std::string>& file, const char* message, const char* success,
             const char* failure);
  // Any address that the game hands to the system.
  void OpenUrl(const std::string& url);
  // An empty address, as with no feedback address set, is told to the player.
  void OpenMail(std::string_view address, std::string_view subject, std::string_view body);
  void OpenStoreReview();
  void ShowAlert(const std::string& title, const std::string& content) const;
  void AllowScreenLock(bool allowed) const;

 private:
  std::filesystem::path m_dataDir;
  bool m_interactive;
  std::string m_installId;
  std::string m_userId;
};

}  // namespace hueloom::desktop
