/*
 * Joins the desktop's stores, log, opener and mailbox into the services that a phone's system
 * would give. Identities come from files in the data folder, and the user's id is concealed in the
 * log before it can be written there. Addresses from the game are sorted by scheme in OpenUrl, and
 * results of sharing travel back through the mailbox. Without interactive mode the opener has no
 * handler and no SDL call is made.
 */
#include "desktop/services/services.h"

#include <SDL.h>

#include "desktop/services/local_identity.h"
#include "engine/codec/base64.h"
#include "engine/codec/url.h"
#include "engine/core/install.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/kept_file.h"
#include "engine/storage/settings.h"
#include "framework/util/parse_helper.h"

namespace hueloom::desktop {
namespace {

constexpr char kIdentityFile[] = "identity";
constexpr char kInstallIdFile[] = "install-id";

// Removes and answers what stands before the first `mark`, and the mark with it.
std::string_view TakeUntil(std::string_view& text, std::string_view mark) {
  // Without the mark, the head is the whole text and the rest becomes empty; the min below keeps
  // the removal within the text. From "mailto:me" and ":" come "mailto" and the rest "me".
  const std::string_view head = text.substr(0, text.find(mark));
  text.remove_prefix(std::min(text.size(), head.size() + mark.size()));
  return head;
}

std::filesystem::space_info SpaceOf(const std::filesystem::path& folder) {
  std::error_code ignored;  // The sizes are then -1.
  return std::filesystem::space(folder, ignored);
}

}  // namespace

Services::Services(const std::filesystem::path& dataDir, bool interactive)
    : strings(dataDir / "strings.db"),
      log(dataDir / "native-log.jsonl"),
      album((interactive ? UserPicturesDir() : std::filesystem::absolute(dataDir) / "Pictures") / "Hueloom"),
      opener(interactive ? "xdg-open" : ""),
      m_dataDir(dataDir),
      m_interactive(interactive) {
  // The string store and the log have only noted their paths so far, so the folder is made in time
  // for their first use.
  CreateFolder(dataDir);
  // A player who is still signed in from an earlier run does not come through SignIn.
  const std::string identity = dataDir / kIdentityFile;
  // Either file may supply the id at the next sign-in, so both are concealed. A missing one yields
  // an empty text, which Conceal ignores.
  for (const std::string& file : {identity, KeptCopyPath(identity)})
    log.Conceal(std::string(ParseHelper::Trim(ReadTextFile(file).value_or(""))));
}

int64_t Services::freeStorage() const {
  // Counts what an ordinary process may use, which can be less than all free space. The cast turns
  // the unsigned error value into -1.
  return static_cast<int64_t>(SpaceOf(m_dataDir).available);
}

int64_t Services::totalStorage() const {
  return static_cast<int64_t>(SpaceOf(m_dataDir).capacity);
}

std::string Services::appVersion() {
  return fmt::format("{}.0", Install::version());
}

std::string Services::layerVersion() {
  return fmt::format("desktop {}", Install::version());
}

std::string Services::InstallId() {
  // A failed attempt leaves the id empty, so the next call tries again.
  if (m_installId.empty())
    m_installId = LoadOrCreateIdentity(m_dataDir / kInstallIdFile, DamagedIdentity::Replace).value_or("");
  return m_installId;
}

// A damaged identity is kept, so the user id is then empty and the sign-in fails. Concealing the
// id at once also covers one that was made just now; it stays concealed after SignOut.
bool Services::SignIn() {
  m_userId = LoadOrCreateIdentity(m_dataDir / kIdentityFile, DamagedIdentity::Keep).value_or("");
  log.Conceal(m_userId);
  return !m_userId.empty();
}

bool Services::WriteFile(const std::string& path, const std::string& base64) {
  // Text that does not decode is refused before the file at the path is touched.
  const auto bytes = Base64Decode(base64);
  return bytes && WriteFileSafely(path, *bytes);
}

void Services::Share(const std::optional<std::string>& file, const char* message, const char* success,
                     const char* failure) {
  if (!file) return mailbox->Post(message, failure);
  // The callback may run in a later Poll, so it holds its own share of the mailbox. The three
  // texts are captured as bare pointers and must still be valid then, as string literals are.
  opener.OpenExportedFile(
      *file, [=, mailbox = mailbox](bool opened) { mailbox->Post(message, opened ? success : failure); });
}

void Services::OpenUrl(const std::string& url) {
  std::string_view rest = url;
  // TakeUntil shortens only the view `rest`; a web page is opened with the whole address.
  const std::string_view scheme = TakeUntil(rest, ":");
  if (scheme == "itms-apps") return OpenStoreReview();
  if (scheme != "mailto") return opener.OpenPage(url);

  // The three texts arrive unescaped, and the body may hold anything.
  const std::string_view address = TakeUntil(rest, "?subject=");
  // The split is at the first "&body=", and later ones stay in the body. "me?subject=Hi&body=a&b"
  // gives "me", "Hi" and "a&b"; without a body mark, all that follows is the subject.
  const std::string_view subject = TakeUntil(rest, "&body=");
  OpenMail(address, subject, rest);
}

void Services::OpenMail(std::string_view address, std::string_view subject, std::string_view body) {
  if (!address.empty()) return opener.OpenMail(address, subject, body);
  Log::Warning("There is no address to write to: the setting links.feedbackMail is empty");
  ShowAlert("Contact Us", "This copy of Hueloom has no address to write to.");
}

// A desktop has no store, so the page says so; our own server serves it.
void Services::OpenStoreReview() {
  const std::string page =
      LinkOnHost(Settings::GetString("native.storeReviewPage"), Settings::GetString("hosts.account"));
  if (page.empty()) return Log::Warning("Offline, there is no page to rate the game on");
  opener.OpenPage(page);
}

// The log gets the text in either mode. The box holds up the calling thread until the player
// closes it.
void Services::ShowAlert(const std::string& title, const std::string& content) const {
  Log::Warning("{}: {}", title, content);
  if (m_interactive)
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), content.c_str(), nullptr);
}

void Services::AllowScreenLock(bool allowed) const {
  if (m_interactive) allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace hueloom::desktop
