#pragma once

#include "engine/core/event.h"
#include "framework/core/scene_singleton.h"

namespace hueloom {

// Turns the engine's lifecycle into the app's: sets the engine up, stops game time while the app is paused,
// and announces a quit. Main thread only.
class GameSystem : public SceneSingleton<GameSystem> {
 public:
  // The app's pause notice. On iOS it follows the native host view instead of the engine.
  static inline Event<bool> onApplicationPauseCallback;
  // The engine's own notice, on every platform.
  static inline Event<bool> onApplicationPauseCallbackEngine;

  // Raised only when the state changes.
  Event<> onPauseGame;
  Event<> onResumeGame;
  // The player has confirmed quitting (Android), or the window is closing: write your state now.
  Event<> onApplicationWillQuitCallback;

  void PauseGame();
  void ResumeGame();
  // On Android this leads to the save-all and the end of the process; elsewhere an app does not quit itself.
  void QuitGame();

  void SetTimeScale(float scale);
  void SetFrameRate(int framesPerSecond);

 private:
  void OnInit() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  void OnApplicationPause(bool paused);

  bool m_IsPause = false;
  bool m_hasAnnouncedQuit = false;
};

}  // namespace hueloom
