/*
 * Reports the shown windows by short class name and runs frames until a given one is ready, for
 * tests and for two driver commands. Each question fetches the window list anew, so a wait notices
 * windows that open, close or unlock while its frames run.
 */
#include "support/window_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/json/array.hpp>

#include "framework/window/ui_manager.h"
#include "support/driver.h"

namespace hueloom::test {
namespace {

std::vector<BaseWindow*> Shown() {
  // Merely asking must not bring a manager into being; without one, nothing is shown.
  const UIManager* const manager = UIManager::InstanceNotAutoCreate();
  return manager ? manager->GetAllShownWindows() : std::vector<BaseWindow*>();
}

BaseWindow* FindShown(const std::string& name) {
  for (BaseWindow* window : Shown()) {
    // typeid on the dereferenced pointer gives the window's actual class, not BaseWindow.
    if (ShortTypeName(typeid(*window)) == name) return window;
  }
  return nullptr;
}

void UntilCommand(Arguments& arguments, Reply&) {
  const std::string name = arguments.Word();
  // Without a number, the default time limit declared in the header applies.
  if (arguments.empty()) return UntilWindow(name);
  UntilWindow(name, arguments.Number());
}

void WindowsCommand(Arguments&, Reply& reply) {
  const std::vector<std::string> names = ShownWindows();
  reply["windows"] = boost::json::array(names.begin(), names.end());
}

const DriverCommand kCommands[] = {{"until", &UntilCommand}, {"windows", &WindowsCommand}};

}  // namespace

std::vector<std::string> ShownWindows() {
  std::vector<BaseWindow*> windows = Shown();
  // Stable, so windows of equal depth keep the manager's order.
  std::ranges::stable_sort(windows, {}, &BaseWindow::MinPanelDepth);
  std::vector<std::string> names;
  names.reserve(windows.size());
  for (const BaseWindow* window : windows) names.push_back(ShortTypeName(typeid(*window)));
  return names;
}

bool IsWindowShown(const std::string& name) {
  return FindShown(name) != nullptr;
}

void UntilWindow(const std::string& name, double seconds) {
  // A misspelt name fails here at once, not after the full wait as "not shown".
  if (!WindowClass::Find(name)) throw std::runtime_error("there is no window class '" + name + "'");
  const auto isReady = [&] {
    const BaseWindow* const window = FindShown(name);
    return window && !window->IsLock();
  };
  if (RunUntil(isReady, seconds)) return;
  // The state is read again for the message, which tells a window that never unlocked from one
  // that is absent.
  throw std::runtime_error(fmt::format("{} is {} after {} s; shown: {}", name,
                                       IsWindowShown(name) ? "still locked" : "not shown", seconds,
                                       fmt::join(ShownWindows(), ", ")));
}

}  // namespace hueloom::test
