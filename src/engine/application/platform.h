#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace hueloom {

struct WindowOptions {
  std::string title = "Hueloom";
  // Without a size: 648 x 1152, or less to fit the screen.
  std::optional<Vec2i> size;
  bool offscreen = false;
  // An off-screen window draws its cameras only for a screenshot, unless this is set.
  bool drawEveryFrame = true;
};

// The window and its GL context, for as long as the engine runs.
class HostWindow {
 public:
  // Also reports the size to Screen. Throws std::runtime_error with a line that a player can act on.
  static std::unique_ptr<HostWindow> Open(const WindowOptions& options);
  virtual ~HostWindow() = default;

  // Hands what the system reported to Input, Screen and Application.
  virtual void PollEvents() = 0;
  // Sleeps until the system has an event for the window, a `Frames::Wake`, or `seconds` have passed
  // (forever without them), and leaves the event for PollEvents.
  virtual void WaitForEvents(std::optional<double> seconds) = 0;
  virtual void ToggleFullScreen() = 0;
};

}  // namespace hueloom
