#pragma once

namespace hueloom {

// The overlay's pages of facts. Each is drawn inside a Gui window.
struct DevicePages {
  static void DrawMemory();
  static void DrawSystem();
  static void DrawScreen();
  static void DrawQuality();
  static void DrawEnvironment();
};

}  // namespace hueloom
