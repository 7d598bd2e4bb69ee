#pragma once

#include "engine/scene/component.h"
#include "framework/core/singleton.h"
#include "framework/sound/game_sound_help.h"

namespace hueloom {

class Selectable;

// Beside a button that should not make the default click sound.
class ButtonSound : public Component {
 public:
  ClickSound clickSound = ClickSound::Default;
};

// Once initialised, gives every button and toggle its click sound.
class ButtonManager : public Singleton<ButtonManager> {
 private:
  void OnInit() override;
  void OnAnyClick(Selectable* control);
};

}  // namespace hueloom
