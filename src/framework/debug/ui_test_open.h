#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hueloom {

class WindowClass;

// Shows and hides a window by key, for trying it out in a scene of its own.
class UITestOpen : public Component {
 public:
  // Lower-case letters.
  char openKeyCode = 'a';
  char closeKeyCode = 'd';
  // "Panel_" may be left out.
  std::string windowClass;
  // Optional; the class must then be declared in exactly that namespace.
  std::string namespaceName;

 private:
  // Keys come with events.
  void Update() override;
  const WindowClass* Resolve() const;
};

}  // namespace hueloom
