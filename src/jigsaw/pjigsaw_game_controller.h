#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/bytes.h"
#include "framework/core/scene_singleton.h"
#include "jigsaw/pjigsaw_response.h"

namespace hueloom {

class PJigsawDataLoader;

// Opens and closes puzzles. How a start goes, failure included, is told by PJigsawResponse::Jigsaw.
class PJigsawGameController : public SceneSingleton<PJigsawGameController> {
 public:
  void StartJigsaw(const std::string& picNameID, bool useRecordData);
  // Abandons a start whose files are still loading; after that the start goes on.
  void StopLoading();
  // Saves and closes the board. Harmless when none is open, though it announces the exit again.
  void ExitJigsaw();

  void SetSceneCameraToJigsaw();
  void SetSceneCameraToNormal();
  // The open picture if a piece was placed since it opened, else empty.
  std::string GetNeedUpdateCurrentPicNamdID() const;

 private:
  void LoadJigsawData(const std::string& picNameID, std::function<void(Bytes data, Bytes image)> onFinish);
  Routine StartBoard(std::string picNameID, Bytes data, Bytes image, bool useRecordData);
  void CallInitProgressEvent(bool isOnStart, float progress, PJigsawInitProcessArgs::Phase phase);

  std::shared_ptr<PJigsawDataLoader> m_JigsawDataLoader;
  RoutineHandle m_boardStart;
};

}  // namespace hueloom
