#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/object.h"

namespace hueloom::desktop {

class Services;

// The desktop in the part of a phone's native side: while it lives, the bridge finds its Android and iOS
// layers, and the window's lifecycle reaches the game as native messages. One in a process. Make it before
// the engine, whose shutdown still saves through it.
class DesktopPhone : public Object {
 public:
  // Unless `interactive`, it opens nothing and writes only inside `dataDir`.
  DesktopPhone(const std::filesystem::path& dataDir, bool interactive);
  DesktopPhone(const DesktopPhone&) = delete;
  ~DesktopPhone() override;

  // Null while there is none.
  static DesktopPhone* current();
  Services& services() const { return *m_services; }

 private:
  std::shared_ptr<Services> m_services;
};

}  // namespace hueloom::desktop
