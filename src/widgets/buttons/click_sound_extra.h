#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/sound/game_sound_help.h"

namespace hueloom {

// Plays a sound whenever its object is clicked; none for an empty name.
class ClickSoundExtra final : public Component, public IPointerClickHandler {
 public:
  std::string soundName = "UI_Click_Tap";

  void SetSoundName(std::string name) { soundName = std::move(name); }
  void OnPointerClick(const PointerEventData&) override { GameSoundHelp::PlaySound2D(soundName); }
};

}  // namespace hueloom
