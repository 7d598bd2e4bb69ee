/*
 * Subscribes one object to the start-up, sync, save and pause events and turns each into a call on
 * the sound, window or settings code. Loading ends with OnDataInitFinish, which raises the flag
 * that OnPause and OnResume test before they touch the music. The sound and music switches are
 * read afresh from UIConfigHelper at each use, so nothing here holds a copy that could grow stale.
 */
#include "app/startup/main_listener.h"

#include "app/events/game_response.h"
#include "app/events/ui_bridge.h"
#include "app/events/ui_response.h"
#include "app/startup/game_system.h"
#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "engine/codec/json.h"
#include "framework/sound/sound_manager.h"
#include "framework/window/ui_manager.h"
#include "views/settings/ui_config_helper.h"
#include "views/start/panel_pre_loading.h"

namespace hueloom {
namespace {

void ApplySoundSwitch() {
  if (UIConfigHelper::GetSoundSwitch()) {
    SoundManager::Instance()->EnableSound();
  } else {
    SoundManager::Instance()->DisableSound();
  }
}

void ApplyMusicSwitch(bool playNow) {
  if (UIConfigHelper::GetMusicSwitch()) {
    SoundManager::Instance()->EnableBGM(playNow);
  } else {
    SoundManager::Instance()->DisableBGM();
  }
}

}  // namespace

void MainListener::OnInit() {
  GameResponse::Common::onDataInitStart.Add(this, &MainListener::OnDataInitStart);
  GameResponse::Common::onDataInitFinish.Add(this, &MainListener::OnDataInitFinish);
  GameResponse::Data::onSaveGameDataCheckPoint.Add(this, &MainListener::OnSaveGameDataCheckPoint);
  GameResponse::Data::onPlayerDataSyncFinish.Add(this, [] { GameResponse::Data::onSyncShowProxy.Raise({}); });
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Add(this, &GlobalData::UpdateLanchSlogan);
  UIBridge::onSettingValueChanged.Add(this, &MainListener::OnSettingChange);
  GameSystem::Instance()->onPauseGame.Add(this, &MainListener::OnPause);
  GameSystem::Instance()->onResumeGame.Add(this, &MainListener::OnResume);
}

void MainListener::OnDataInitStart() {
  UIManager::Instance()->ShowWindow<Panel_PreLoading>();
}

void MainListener::OnDataInitFinish() {
  GlobalData::dataInitFinished = true;
  ApplySoundSwitch();
  // False means that playback is not asked for yet; a changed setting and a resume pass true.
  ApplyMusicSwitch(false);
}

// The event tells only which setting changed. The new value is read back from UIConfigHelper, so
// it has to be stored before the event is raised.
void MainListener::OnSettingChange(const SettingValueChangedArgs& args) {
  if (args.settingType == SettingValueChangedArgs::SettingType::sound) ApplySoundSwitch();
  if (args.settingType == SettingValueChangedArgs::SettingType::music) ApplyMusicSwitch(true);
}

void MainListener::OnSaveGameDataCheckPoint() {
  GamePrefs::SetString("RecordPicName", ToJsonText(UIResponse::ClickedPicNameLists));
}

void MainListener::OnPause() {
  // This stops the music without changing the stored switch, which is how OnResume can tell a
  // paused tune from music the player turned off.
  if (GlobalData::dataInitFinished) SoundManager::Instance()->DisableBGM();
}

void MainListener::OnResume() {
  if (GlobalData::dataInitFinished && UIConfigHelper::GetMusicSwitch())
    SoundManager::Instance()->EnableBGM(true);
}

}  // namespace hueloom
