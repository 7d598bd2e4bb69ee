/*
 * Draws the debug options in a window over the game. Install creates the options before the
 * console object, whose OnWake subscribes to their hide event. OnGui handles the key first, then
 * draws either the open window or the small tab. DrawOptions walks the entry table and calls the
 * chosen member on the one DebugOptions instance.
 */
#include "framework/debug/debug_console.h"

#include "app/events/game_response.h"
#include "engine/application/application.h"
#include "engine/input/input.h"
#include "framework/debug/debug_options.h"
#include "framework/debug/panel_test.h"
#include "framework/debug/visual_debugger.h"
#include "framework/window/ui_manager.h"

namespace hueloom {

void DebugConsole::Install() {
  if (!Application::isDebug()) return;
  // Its OnInit subscribes to the data-ready event that unlocks the panels, so it is created here
  // and not when the console first opens.
  DebugOptions::Instance()->Init();
  VisualDebugger::Instance()->Init();
  SceneObject* const object = SceneObject::Create("[DebugConsole]");
  World::KeepAcrossScenes(object);
  object->AddComponent<DebugConsole>();
}

void DebugConsole::OnWake() {
  DebugOptions::Instance()->onHideConsole.Add(this, [this] { SetVisible(false); });
  GameResponse::Common::onDataInitFinish.Add(this, [] { UIManager::Instance()->ShowWindow<Panel_Test>(); });
}

void DebugConsole::SetVisible(bool visible) {
  m_isVisible = visible;
  // The game's values may have changed while the console was hidden.
  if (visible) DebugOptions::Instance()->Refresh();
}

void DebugConsole::OnGui() {
  if (Input::WasPressed(Key::Console)) SetVisible(!m_isVisible);
  if (m_isVisible) {
    Gui::Window("options", {20, 160, 680, 0}, [this] { DrawOptions(); });
    return;
  }
  Gui::Window("options tab", {20, 420, 0, 0}, [this] {
    if (Gui::Button("Options")) SetVisible(true);
  });
}

void DebugConsole::DrawOptions() {
  if (Gui::Button("Close")) SetVisible(false);
  DebugOptions& options = *DebugOptions::Instance();
  std::string_view category;
  for (const DebugOptions::Entry& entry : DebugOptions::Entries()) {
    // exchange stores the new category and returns the one before, so a heading appears where the
    // two differ. The first entry gets one too, as `category` starts empty.
    if (std::exchange(category, entry.category) != entry.category) {
      Gui::Divider();
      Gui::Label(entry.category, Gui::kYellow);
    }
    // An entry with a text accessor is a panel and its `press` is null, so it must not reach the
    // button branch.
    if (entry.text) {
      Gui::Label(entry.label, Gui::kGrey);
      if (const std::string& text = (options.*entry.text)(); !text.empty()) Gui::Label(text);
    } else if (Gui::Button(entry.label)) {
      (options.*entry.press)();
    }
  }
}

}  // namespace hueloom
