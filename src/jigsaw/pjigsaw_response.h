#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "jigsaw/board/pjigsaw_runtime_data.h"

namespace hueloom {

// In these records `runtimeData` is the board's live progress, which a listener may keep.

struct PJigsawInitProcessArgs {
  enum class Phase { LoadingData, LoadDataFailed, ProcessingData, ProcessDataFailed };

  std::string picNameID;  // Left empty.
  bool isOnStart = false;
  float progress = 0;
  Phase phase = Phase::LoadingData;
};

struct PJigsawInitPreFinishArgs {
  std::string picNameID;
  std::shared_ptr<IPJigsawRuntimeData> runtimeData;
};

struct PJigsawInitFinishArgs {
  std::string picNameID;
  std::shared_ptr<IPJigsawRuntimeData> runtimeData;
  bool haveAtLeastOnePartIsNotGlow = false;  // Among the pieces that are already placed.
};

struct PJigsawExitArgs {};

struct ChunkLongPressArgs {
  int chunkID = 0;
  bool isCompleted = false;
};

struct ChunkCompletedArgs {
  enum class CompleteType { Normal, ByHint };

  std::string picNameID;
  int chunkID = 0;
  CompleteType completeType = CompleteType::Normal;
};

struct ChunkCompletedFinishArgs {
  using CompleteType = ChunkCompletedArgs::CompleteType;

  std::string picNameID;
  int chunkID = 0;
  bool isTriggerGlow = false;  // This piece completed a glow group.
  CompleteType completeType = CompleteType::Normal;
  bool haveFinishedAllGlow = false;
  bool isPartOfGlow = false;
};

struct PJigsawPreCompletedArgs {
  std::string picNameID;
};

struct PJigsawCompletedArgs {
  std::string picNameID;
};

struct SavePJigsawPlayDataArgs {
  std::string picNameID;
  bool isFinished = false;
  bool dirtyFlag = false;  // A piece was placed since the last such notice.
  std::shared_ptr<IPJigsawRuntimeData> runtimeData;
};

struct NeedShowOrHideChunkListArgs {
  bool show = false;
};

// What happens to the open puzzle. Raised on the main thread.
namespace PJigsawResponse::Jigsaw {

inline Event<PJigsawInitProcessArgs> onPJigsawInitProcess;
inline Event<PJigsawInitPreFinishArgs> onPJigsawInitPreFinish;  // The board is built.
inline Event<PJigsawInitFinishArgs> onPJigsawInitFinish;        // One frame later.
inline Event<PJigsawExitArgs> onPJigsawExit;
inline Event<ChunkLongPressArgs> onChunkLongPress;
inline Event<ChunkCompletedArgs> onChunkCompleted;              // A piece is placed.
inline Event<ChunkCompletedFinishArgs> onChunkCompletedFinish;  // It has settled in its slot.
inline Event<PJigsawPreCompletedArgs> onPJigsawPreCompleted;    // The last piece is placed.
inline Event<PJigsawCompletedArgs> onPJigsawCompleted;          // The picture is photographed and saved.
inline Event<SavePJigsawPlayDataArgs> onSavePJigsawPlayData;
inline Event<NeedShowOrHideChunkListArgs> onNeedShowOrHideChunkList;

}  // namespace PJigsawResponse::Jigsaw
}  // namespace hueloom
