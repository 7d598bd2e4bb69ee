#pragma once

#include <string>
#include <vector>

#include "app/events/menu_types.h"
#include "engine/core/event.h"

namespace hueloom {

struct ClickMenueArgs {
  std::string msg{};
  int classId = 0;
};

struct ClickBottomMenueArgs {
  int munueIndex = 0;
  BottomMainMenuType bottomMainMenue{};
};

struct DragEndChangePanelArgs {
  int m_targetPanelIndex = 0;
  int classId = 0;
};

struct ApplicationQuiteBtnClickArgs {};

struct MusicChangedArgs {
  int choosingMusicIndex = 0;
  bool isGameMusicMute = false;
};

/// What the player did in the UI, raised synchronously on the main thread.
namespace UIResponse {

/// The gallery scrolled to a picture class.
inline Event<const ClickMenueArgs&> onClickMenue;
inline Event<const ClickBottomMenueArgs&> onClickBottomMenue;
/// A drag changed the gallery's page.
inline Event<const DragEndChangePanelArgs&> onDragEndChangePanel;
/// The player confirmed quitting.
inline Event<const ApplicationQuiteBtnClickArgs&> onApplicationQuitBtnClick;
inline Event<const MusicChangedArgs&> onMusicChange;

/// Stored in the setting "RecordPicName" at every save checkpoint.
inline std::vector<std::string> ClickedPicNameLists;

}  // namespace UIResponse

}  // namespace hueloom
