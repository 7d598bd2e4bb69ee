#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/scene_singleton.h"

namespace hueloom {

// Frees storage at start-up on devices that are short of it, by deleting the downloads of finished pictures
// that have not been played lately.
class PurifierManager : public SceneSingleton<PurifierManager> {
 public:
  // How many of the most recently played pictures keep their downloads.
  static constexpr int m_remainDataCout = 10;

  // Any of these may be empty. All run on the main thread.
  struct Callbacks {
    std::function<void(const std::string& path)> onDeleted{};
    std::function<void(float progress)> onProgress{};
    std::function<void(int64_t freedBytes)> onFinished{};
  };

  struct FinishedPicture {
    std::string picNameID;
    // When it was last played, as decimal text.
    std::string timestamp;
  };

  struct CleanInfoArg {
    bool IsFinished = false;
    // Bytes freed so far.
    int64_t CleanSizeValue = 0;
    // The file just handled; empty at the end.
    std::string TargetPathName{};
  };

  // Cleans the player's finished pictures if the device needs it.
  Routine CleanWhenDataLoading(Callbacks callbacks);
  // Cleans these, whatever the device. The files are deleted on a worker.
  static Routine Clean(std::vector<FinishedPicture> pictures, Callbacks callbacks);
  // Deletes the download and the large images of every finished picture, a file a frame, whatever the device.
  // `action` hears of each file, and of the end.
  void CleanFinshedData(std::function<void(const CleanInfoArg&)> action);

  static bool CheckIfNeedCleanWhenPreloading();
  // Whether the device has plenty of storage in all.
  static bool CheckStorage();
};

}  // namespace hueloom
