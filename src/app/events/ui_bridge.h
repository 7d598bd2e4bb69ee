#pragma once

#include "app/events/menu_types.h"
#include "engine/core/event.h"

namespace hueloom {

enum class AchievementCategroy;
enum class PropChangedReason;

struct ChangePanelStartArgs {
  GameMainPanelType lastMenuType{};
  GameMainPanelType curMenuType{};
  int lastShowingIndex = 0;
  int curShowingIndex = 0;
};

using ChangePanelEndArgs = ChangePanelStartArgs;

struct SettingValueChangedArgs {
  enum class SettingType { shake = 0, sound = 1, music = 2, showNumber = 3, longPress = 4 };

  SettingType settingType{};
  bool switchStatus = false;
};

struct EnterGameViewArgs {
  bool isMainView = false;
};

struct GameViewBottmPanelHeightChangedArgs {};
struct ChangePaintedTagArgs {};
struct GalleryShowArgs {};
struct GameViewShowArgs {};
struct GameMainShowArgs {};

struct RequestOpenRewardWindowArgs {
  PropChangedReason a_reason{};
};

struct AchievementBtnArgs {
  AchievementCategroy bigCategory{};
  int smallCategory = 0;
};

struct AchievementInfoItemClickArgs {
  AchievementCategroy bigCategory{};
  int smallCategory = 0;
  int level = 0;
};

/// Notices from one view to another, raised synchronously on the main thread.
namespace UIBridge {

/// The main view starts and ends sliding between its panels.
inline Event<const ChangePanelStartArgs&> onChangePanelStart;
inline Event<const ChangePanelEndArgs&> onChangePanelEnd;
inline Event<const SettingValueChangedArgs&> onSettingValueChanged;
/// Pre-loading has given way to the first real view.
inline Event<const EnterGameViewArgs&> onEnterGameView;
inline Event<const GameViewBottmPanelHeightChangedArgs&> onGameViewBottmPanelHeightChanged;
/// The my-works list moved to another tag.
inline Event<const ChangePaintedTagArgs&> onChangePaintedTag;
/// The gallery is about to show.
inline Event<const GalleryShowArgs&> onGalleryShow;
/// The play view has shown.
inline Event<const GameViewShowArgs&> onGameViewShow;
/// The main view is about to show.
inline Event<const GameMainShowArgs&> onGameMainShow;
inline Event<const RequestOpenRewardWindowArgs&> onRequestOpenRewardWindow;
inline Event<const AchievementBtnArgs&> onAchievementBtnClick;
inline Event<const AchievementInfoItemClickArgs&> onAchievementInfoItemClick;

}  // namespace UIBridge

}  // namespace hueloom
