/*
 * Starts the handler program as a process of its own for each target and learns later how it
 * fared. OpenPage and OpenMail make the target fit to hand over, and Launch starts the handler and
 * lists it as a child. Poll then answers each child's callback and collects its exit status, so it
 * has to be called regularly.
 */
#include "desktop/services/opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/algorithm/string/replace.hpp>

#include "engine/codec/url.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace hueloom::desktop {
namespace {

// A handler may run as long as the viewer that it started. One that lasts this long has not failed.
constexpr double kFailureWindowSeconds = 2;

// In a session of its own and with none of our files, so that a viewer neither dies with the game nor
// holds on to its sockets.
std::optional<pid_t> Spawn(std::string program, std::string argument) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  pid_t id = 0;
  // posix_spawnp wants writable strings, so Spawn takes both by value. The target is a single
  // argument, whatever characters it holds.
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  const int error = posix_spawnp(&id, program.c_str(), &files, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? std::optional(id) : std::nullopt;
}

void ReportFailure(bool opened) {
  if (!opened) Log::Error("The desktop could not open the link");
}

}  // namespace

void Opener::OpenPage(const std::string& url) {
  const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
  // Bytes of UTF-8 text are 128 or more. As a signed char they would be negative and pass for
  // control characters.
  const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
  if (!isWeb || hasControls) return Log::Error("Not a web address, so not opened: {}", url);
  Launch(boost::replace_all_copy(url, " ", "%20"), ReportFailure);
}

void Opener::OpenMail(std::string_view address, std::string_view subject, std::string_view body) {
  const std::string recipient = boost::replace_all_copy(UrlEncode(address), "%40", "@");
  Launch(fmt::format("mailto:{}?subject={}&body={}", recipient, UrlEncode(subject), UrlEncode(body)),
         ReportFailure);
}

void Opener::Launch(const std::string& target, Done done) {
  // Listeners hear of the target even when there is no handler to start.
  onOpen.Raise(target);
  if (m_handler.empty()) return done(true);
  const auto id = Spawn(m_handler, target);
  if (!id) return done(false);
  m_children.push_back({*id, Time::realtimeSinceStartup(), std::move(done)});
}

void Opener::Poll() {
  for (auto child = m_children.begin(); child != m_children.end();) {
    int status = 0;
    // With WNOHANG the answer is 0 while the child still runs.
    const bool hasEnded = waitpid(child->id, &status, WNOHANG) != 0;
    // A child started at 10.0 and still running just after 12.0 is reported as opened, since its
    // status is still 0. It stays listed until it ends, so that waitpid can collect it.
    if (hasEnded || Time::realtimeSinceStartup() - child->startTime > kFailureWindowSeconds) {
      // The exchange makes sure that the callback runs once, though the child may be seen again
      // when it ends. A callback may launch another handler, because adding to a std::list leaves
      // this iterator valid.
      if (const Done done = std::exchange(child->done, nullptr)) done(status == 0);
    }
    child = hasEnded ? m_children.erase(child) : std::next(child);
  }
}

}  // namespace hueloom::desktop
