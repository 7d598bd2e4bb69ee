#pragma once

#include "framework/core/scene_singleton.h"

namespace hueloom {

// The player's choice of in-puzzle music. Only painting puzzles have such music and this game has none of
// them, so it reads the choice and plays nothing.
class GameSoundCtrl : public SceneSingleton<GameSoundCtrl> {
 public:
  // 0 is no music.
  int musicIndex() const { return m_musicIndex; }

 private:
  void OnInit() override;

  int m_musicIndex = 0;
};

}  // namespace hueloom
