#include "framework/window/button_manager.h"

#include "engine/ui/button.h"

namespace hueloom {

void ButtonManager::OnInit() {
  Selectable::onAnyClick.Add(this, &ButtonManager::OnAnyClick);
}

void ButtonManager::OnAnyClick(Selectable* control) {
  // A second click handler on a control is there to give it a sound of its own.
  if (control->sceneObject()->GetComponents<IPointerClickHandler>().size() > 1) return;
  const auto* const choice = control->GetComponent<ButtonSound>();
  GameSoundHelp::PlaySound2D(
      GameSoundHelp::GetButtonSoundName(choice ? choice->clickSound : ClickSound::Default));
}

}  // namespace hueloom
