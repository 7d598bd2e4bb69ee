#pragma once

#include <string>
#include <vector>

// The windows of the running game, by class name. These are also the driver's `windows` and `until`.
namespace hueloom::test {

// Lowest first.
std::vector<std::string> ShownWindows();
bool IsWindowShown(const std::string& name);
// Runs frames until the window is shown and unlocked. Throws, naming what is shown, when the time runs out.
void UntilWindow(const std::string& name, double seconds = 30);

}  // namespace hueloom::test
