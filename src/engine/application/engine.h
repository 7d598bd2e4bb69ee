#pragma once

#include <memory>
#include <optional>

#include "engine/application/platform.h"

namespace hueloom {

// The running engine: one in a process, on the thread that is from then on the main thread.
class Engine {
 public:
  // Without window options there is no GL, which suits tests of logic. Throws if the window cannot open.
  explicit Engine(std::optional<WindowOptions> window);
  Engine(const Engine&) = delete;
  // Runs the quit hooks, then destroys every object and resource.
  ~Engine();

  // Null while no engine runs.
  static Engine* current();
  const std::optional<WindowOptions>& windowOptions() const { return m_windowOptions; }
  HostWindow* window() const { return m_window.get(); }

  // `restedSeconds`: how long the loop slept on purpose since the last frame.
  void RunFrame(double restedSeconds = 0);
  // Runs frames at the target rate while anything moves, and otherwise sleeps until something is due
  // (`Frames`), until Application::Quit.
  void Run();

 private:
  std::optional<WindowOptions> m_windowOptions;
  std::unique_ptr<HostWindow> m_window;
};

}  // namespace hueloom
