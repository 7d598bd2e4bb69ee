#pragma once

#include "framework/core/scene_singleton.h"
#include "framework/util/date_time.h"

namespace hueloom {

// The root of the scene "Game". Waking it brings every manager up in a fixed order and starts the loading
// sequence, which ends in `onDataInitFinish`.
class GameManager : public SceneSingleton<GameManager> {
 public:
  static constexpr const char* kSceneName = "Game";

  // Counts a launch, and with it an active day when `checkTime` lies on a new one. Called at start-up and
  // when the day changes.
  static void CheckActiveDay(DateTime checkTime);
  // Notes the version of this launch, and whether it follows an update.
  static void CheckGameVersion();
  // Makes sure that the player has an A/B group: the server's, or else a random one.
  static Routine CheckUserGroupId();

 private:
  void OnInit() override;
  Routine LoadData();
  void FinishDataLoad();
};

}  // namespace hueloom
