#pragma once

#include "framework/core/scene_singleton.h"
#include "framework/debug/fps.h"
#include "framework/debug/log_console.h"

namespace hueloom {

// The debug overlay: a frame-rate button that opens into the log, and pages about the device and the app.
class VisualDebugger : public SceneSingleton<VisualDebugger> {
 public:
  static constexpr float m_FPSInterval = 0.5f;

 private:
  class View;

  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override { m_console.StopListening(); }
  // Its frame rate counts frames, so it keeps them coming while it shows.
  void Update() override;
  void Draw();
  void DrawDetails(const std::string& rate);

  LogConsole m_console;
  FrameRateMeter m_meter;
  bool m_ShowDetailWindow = false;
  size_t m_DetailWindowType = 0;
};

}  // namespace hueloom
