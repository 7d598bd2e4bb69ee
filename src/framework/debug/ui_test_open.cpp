/*
 * Turns typed letters into showing or hiding one configured window. The class is looked up by name
 * at each matching key, so a change to the fields takes effect at the next one. A failed lookup
 * shows and hides nothing.
 */
#include "framework/debug/ui_test_open.h"

#include <boost/core/demangle.hpp>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "framework/window/ui_manager.h"

namespace hueloom {
namespace {

// The character is taken as unsigned because std::tolower is undefined for negative values. A
// typed 'A' matches the letter 'a'.
bool WasTyped(char letter) {
  return std::ranges::any_of(Input::typedText(), [=](unsigned char c) { return std::tolower(c) == letter; });
}

}  // namespace

void UITestOpen::Update() {
  if (WasTyped(openKeyCode)) {
    if (const WindowClass* window = Resolve()) UIManager::Instance()->ShowWindow(window->type());
  }
  if (WasTyped(closeKeyCode)) {
    if (const WindowClass* window = Resolve()) UIManager::Instance()->HideWindow(window->type());
  }
}

const WindowClass* UITestOpen::Resolve() const {
  if (windowClass.empty()) return nullptr;
  for (const std::string& name : {windowClass, "Panel_" + windowClass}) {
    const WindowClass* const found = WindowClass::Find(name);
    if (!found) continue;
    if (namespaceName.empty()) return found;
    // A class of the wrong namespace does not end the search: "Test" in "hueloom" is tried as
    // hueloom::Test, then as hueloom::Panel_Test.
    if (boost::core::demangle(found->type().name()) == namespaceName + "::" + name) return found;
  }
  if (namespaceName.empty()) {
    Log::Warning("没有找到Panel, windowClass = {0}", windowClass);
  } else {
    Log::Warning("没有找到Panel, namespaceName = {0}, windowClass = {1}", namespaceName, windowClass);
  }
  return nullptr;
}

}  // namespace hueloom
