/*
 * Draws either a small frame-rate button or a window of tabs, each switching to the other. OnInit
 * puts a View on the same object, and its OnGui calls Draw. Update feeds the meter and the
 * console, so drawing shows what the last update gathered.
 */
#include "framework/debug/visual_debugger.h"

#include "engine/core/frames.h"
#include "framework/debug/device_pages.h"

namespace hueloom {
namespace {

struct Tab {
  const char* name;
  void (*draw)();  // Null for the log.
};

constexpr Tab kTabs[] = {
    {"Console", nullptr},
    {"Memory", DevicePages::DrawMemory},
    {"System", DevicePages::DrawSystem},
    {"Screen", DevicePages::DrawScreen},
    {"Quality", DevicePages::DrawQuality},
    {"Environment", DevicePages::DrawEnvironment},
};

}  // namespace

class VisualDebugger::View : public GuiComponent {
  void OnGui() override {
    // The View is a component of its own, so it has to check for itself that the debugger is
    // enabled.
    if (auto* debugger = GetComponent<VisualDebugger>(); debugger && debugger->enabled()) debugger->Draw();
  }
};

void VisualDebugger::OnInit() {
  sceneObject()->AddComponent<View>();
}

void VisualDebugger::OnEnable() {
  m_console.StartListening();
  Frames::Next();
}

void VisualDebugger::Update() {
  m_meter.Count(m_FPSInterval);
  // Done even while the window is closed, or the inbox would grow until it was opened.
  m_console.TakeInNewLines();
  Frames::Next();
}

void VisualDebugger::Draw() {
  const std::string rate = fmt::format("FPS:{:.1f}", m_meter.rate());
  if (m_ShowDetailWindow) {
    Gui::Window("debugger", {20, 160, 680, 900}, [&] { DrawDetails(rate); });
  } else {
    Gui::Window("debugger tab", {20, 344, 0, 0}, [&] { m_ShowDetailWindow = Gui::Button(rate); });
  }
}

void VisualDebugger::DrawDetails(const std::string& rate) {
  // The flag counts from the next Draw; the rest of this window is still drawn.
  if (Gui::Button(rate)) m_ShowDetailWindow = false;
  for (size_t tab = 0; tab < std::size(kTabs); ++tab) {
    const Color tint = tab == m_DetailWindowType ? Color::White() : Gui::kGrey;
    if (Gui::Button(kTabs[tab].name, tint)) m_DetailWindowType = tab;
  }
  Gui::Divider();
  const auto draw = kTabs[m_DetailWindowType].draw;
  // The log needs this object's console, which the table's plain function pointers cannot reach.
  draw ? draw() : m_console.Draw();
}

}  // namespace hueloom
