#pragma once

#include "framework/core/scene_singleton.h"

namespace hueloom {

// The save-all: writes every store, and the settings last, when the app pauses, is about to lose focus or
// quits. A store that fails does not keep the others from being written. Main thread only.
class DataSaver : public SceneSingleton<DataSaver> {
 public:
  // Does nothing unless CanSaveData.
  void SaveData();
  // The data is loaded, so that saving cannot overwrite it with empty stores, and no save-all is running.
  bool CanSaveData() const;
  // Asks the native side to end the process.
  void ForceExit();

 private:
  void OnInit() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  void OnApplicationWillQuitCallback();
  Routine SaveAndExit();

  bool m_IsSaving = false;
  RoutineHandle m_quitRoutine;
};

}  // namespace hueloom
