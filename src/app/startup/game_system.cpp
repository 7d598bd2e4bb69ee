/*
 * Gathers the pause notices of the engine and of the iOS host view into OnApplicationPause, which
 * updates the app state, tells the listeners and then stops or restarts game time.
 */
#include "app/startup/game_system.h"

#include "app/state/global_data.h"
#include "bridge/ios/sdk_ios.h"
#include "engine/application/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace hueloom {

void GameSystem::OnInit() {
  // The cast yields null on any bridge but the iOS one, and the engine's notice is used there
  // instead.
  if (auto* const ios = dynamic_cast<SDK_IOS*>(SDKManager::Instance())) {
    ios->OnEngineViewDidAppearCallback.Add(this, [this] { OnApplicationPause(false); });
    ios->OnEngineViewDidDisappearCallback.Add(this, [this] { OnApplicationPause(true); });
  }
  SetFrameRate(60);
  Log::SetFilter(LogLevel::Error);
}

void GameSystem::PauseGame() {
  // A repeated pause returns here, so the event is raised once per change.
  if (std::exchange(m_IsPause, true)) return;
  SetTimeScale(0);
  onPauseGame.Raise();
}

void GameSystem::ResumeGame() {
  if (!std::exchange(m_IsPause, false)) return;
  SetTimeScale(1);
  onResumeGame.Raise();
}

void GameSystem::QuitGame() {
  if (Application::platform() != RuntimePlatform::Android) return;
  // Set before the event is raised, so that OnAppQuit does not announce the same quit a second
  // time.
  m_hasAnnouncedQuit = true;
  onApplicationWillQuitCallback.Raise();
}

void GameSystem::SetTimeScale(float scale) {
  Time::SetTimeScale(scale);
}

void GameSystem::SetFrameRate(int framesPerSecond) {
  Application::SetTargetFrameRate(framesPerSecond);
}

void GameSystem::OnAppPause(bool paused) {
  if (Application::platform() != RuntimePlatform::Ios) OnApplicationPause(paused);
  onApplicationPauseCallbackEngine.Raise(paused);
}

void GameSystem::OnAppQuit() {
  if (!m_hasAnnouncedQuit) onApplicationWillQuitCallback.Raise();
}

void GameSystem::OnApplicationPause(bool paused) {
  // Updated first, so that listeners already see the new value.
  GlobalData::isInApp = !paused;
  onApplicationPauseCallback.Raise(paused);
  if (paused) {
    PauseGame();
  } else {
    ResumeGame();
  }
}

}  // namespace hueloom
