#pragma once

#include "engine/gui/gui.h"

namespace hueloom {

// Shows DebugOptions over the running game. The ` key opens and closes it, as does its tab at the screen's
// left edge.
class DebugConsole : public GuiComponent {
 public:
  // With --debug, brings up the console, the overlay and the puzzle tools; otherwise does nothing. Call it
  // once, before the data is ready.
  static void Install();

  void OnGui() override;

 private:
  void OnWake() override;
  void SetVisible(bool visible);
  void DrawOptions();

  bool m_isVisible = false;
};

}  // namespace hueloom
