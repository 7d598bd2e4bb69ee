#pragma once

#include <sys/types.h>

#include <list>
#include <string>

#include "engine/core/event.h"

namespace hueloom::desktop {

// Hands pages, mail and exported files to the desktop's handler, never through a shell. Main thread only.
class Opener {
 public:
  using Done = std::function<void(bool opened)>;

  // Without a handler program nothing is started, and opening counts as done.
  explicit Opener(std::string handler) : m_handler(std::move(handler)) {}

  // What is about to be handed over.
  Event<std::string> onOpen;

  // Opens http and https addresses only; anything else is refused with an error line.
  void OpenPage(const std::string& url);
  void OpenMail(std::string_view address, std::string_view subject, std::string_view body);
  // For the absolute path of a file that the album wrote. `done` may run inside the call.
  void OpenExportedFile(const std::string& path, Done done) { Launch(path, std::move(done)); }

  // Once a frame: learns how the started handlers fared.
  void Poll();

 private:
  struct Child {
    pid_t id;
    double startTime;
    Done done;
  };

  void Launch(const std::string& target, Done done);

  std::string m_handler;
  std::list<Child> m_children;
};

}  // namespace hueloom::desktop
