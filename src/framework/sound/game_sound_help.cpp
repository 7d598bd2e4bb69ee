/*
 * Passes the game's sound requests on to the SoundManager with fixed volumes and fade times. Each
 * call looks the manager up afresh and keeps no state here.
 */
#include "framework/sound/game_sound_help.h"

#include "framework/sound/sound_manager.h"

namespace hueloom {
namespace {

constexpr float kEffectVolume = 0.5f;
constexpr float kMusicVolume = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void GameSoundHelp::PlaySound2D(const std::string& soundName) {
  if (SoundManager* sounds = SoundManager::InstanceNotAutoCreate())
    sounds->PlaySound2D(soundName, kEffectVolume);
}

void GameSoundHelp::PlayBgm(const std::string& soundName, bool isFade) {
  SoundManager* const sounds = SoundManager::InstanceNotAutoCreate();
  if (!sounds) return;
  if (isFade) {
    // The music starts at volume 0 and climbs to kMusicVolume over kFadeSeconds.
    sounds->PlayBGMFadeIn(soundName, kFadeSeconds, kMusicVolume);
  } else {
    sounds->PlayBGM(soundName, kMusicVolume);
  }
}

void GameSoundHelp::StopBgm(bool isFade) {
  SoundManager* const sounds = SoundManager::InstanceNotAutoCreate();
  if (!sounds) return;
  if (isFade) {
    sounds->StopBGMFadeOut(kFadeSeconds);
  } else {
    // False keeps the clip on the music source, so switching music off and on again can restart
    // it.
    sounds->StopBGM(false);
  }
}

std::string GameSoundHelp::GetButtonSoundName(ClickSound clickSound) {
  switch (clickSound) {
    case ClickSound::Close:
      return "UI_Click_Back";
    case ClickSound::Navigate:
      return "UI_Click_Tap";
    // Also covers any value outside the enum, so a button always gets a sound name.
    default:
      return "UI_Click_Button";
  }
}

}  // namespace hueloom
