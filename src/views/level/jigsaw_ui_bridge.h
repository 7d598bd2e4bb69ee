#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "views/level/special_jigsaw_game_custom_data.h"

namespace hueloom {

class IPicData;
class IPJigsawRuntimeData;

enum class JigsawGameViewExitReason { none, Success, ClickExit };
enum class JigsawGameLoadingViewExitReason { ClickBack, LoadingFinish, LoadingFailed };

// A puzzle whose board is built.
struct SpecialJigsawGameLoadFinishData {
  using Ptr = std::shared_ptr<const SpecialJigsawGameLoadFinishData>;

  std::string picNameID;
  std::shared_ptr<IPJigsawRuntimeData> runtimeData;
  SpecialJigsawGameCustomData::Ptr customData;
};

struct SpecialJigsawGameViewData {
  SpecialJigsawGameLoadFinishData::Ptr loadFinishData;
};

struct SpecialJigsawListViewData {
  JigsawGameViewExitReason exitFromGameViewReason{};
};

struct SpecialJigsawGameLevelClickArgs {
  std::shared_ptr<IPicData> picData;
  SpecialJigsawGameCustomData::Ptr customData;
};

struct SpecialJigsawGameLoadingStartArgs {};

struct SpecialJigsawGameLoadingFinishArgs {
  SpecialJigsawGameLoadFinishData::Ptr finishData;
};

struct SpecialJigsawGameLoadingViewExitArgs {
  JigsawGameLoadingViewExitReason exitReason{};
  SpecialJigsawGameLoadFinishData::Ptr finishData;  // Only with LoadingFinish.
};

struct SpecialJigsawGameViewExitArgs {
  JigsawGameViewExitReason exitReason{};
  std::string levelName;
  SpecialJigsawGameCustomData::Ptr customData;
};

struct SpecialJigsawFinishViewExitArgs {
  JigsawGameViewExitReason exitReason{};
  std::string levelName;
  SpecialJigsawGameCustomData::Ptr customData;
};

struct SpecialJigsawDetailViewExitArgs {
  enum class SpecialJigsawDetailViewExitReason { Restart, ClickExit, Delete, Color };

  SpecialJigsawDetailViewExitReason exitReason{};
  std::string levelName;
  SpecialJigsawGameCustomData::Ptr customData;
};

// How the picture lists, the windows of a puzzle and JigsawSpecialLogicCtrl move a puzzle along without
// calling each other. Raised on the main thread, for one puzzle in this order.
namespace JigsawUIBridge::SpecialJigsaw {

inline Event<SpecialJigsawGameLevelClickArgs> onSpecialJigsawGameLevelClick;
// Only for a picture that has been played before.
inline Event<SpecialJigsawDetailViewExitArgs> onSpecialJigsawDetailViewExit;
inline Event<SpecialJigsawGameLoadingStartArgs> onSpecialJigsawGameLoadingStart;
// The board is built, and the play view opens under the loading view.
inline Event<SpecialJigsawGameLoadingFinishArgs> onSpecialJigsawGameLoadingFinish;
inline Event<SpecialJigsawGameLoadingViewExitArgs> onSpecialJigsawGameLoadingViewExit;
inline Event<SpecialJigsawGameViewExitArgs> onSpecialJigsawGameViewExit;
inline Event<SpecialJigsawFinishViewExitArgs> onBeforeSpecialJigsawFinishViewExit;
inline Event<SpecialJigsawFinishViewExitArgs> onAfterSpecialJigsawFinishViewExit;

}  // namespace JigsawUIBridge::SpecialJigsaw
}  // namespace hueloom
