/*
 * Translates the chosen music name into an index once, on initialisation.
 */
#include "framework/sound/game_sound_ctrl.h"

#include <algorithm>
#include <array>

#include "app/state/global_data.h"

namespace hueloom {

void GameSoundCtrl::OnInit() {
  constexpr std::array<std::string_view, 4> kMusicNames = {"", "gameplay_01", "gameplay_02", "gameplay_03"};
  // The position in the array is the index: "gameplay_02" gives 2. An unknown name gives 0.
  const auto chosen = std::ranges::find(kMusicNames, GlobalData::choosingGameMusicName());
  m_musicIndex = chosen != kMusicNames.end() ? static_cast<int>(chosen - kMusicNames.begin()) : 0;
}

}  // namespace hueloom
