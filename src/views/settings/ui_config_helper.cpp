/*
 * Keeps the five switches in GamePrefs under one key each. Sound, music, vibration and long press
 * default to on, while a device check or the remote configuration can still override or supply the
 * answer for some of them.
 */
#include "views/settings/ui_config_helper.h"

#include "app/config/server_config_helper.h"
#include "app/state/game_prefs.h"
#include "framework/util/game_util.h"

namespace hueloom {

// The iPad check masks the stored value and does not overwrite it.
bool UIConfigHelper::GetShakeSwitch() {
  return !GameUtil::IsIPad() && GamePrefs::GetBool(GamePrefsKey::ShakeSwitchStatus, true);
}

void UIConfigHelper::SetShakeSwitch(bool on) {
  GamePrefs::SetBool(GamePrefsKey::ShakeSwitchStatus, on);
}

bool UIConfigHelper::GetSoundSwitch() {
  return GamePrefs::GetBool(GamePrefsKey::PlaySoundStatus, true);
}

void UIConfigHelper::SetSoundSwitch(bool on) {
  GamePrefs::SetBool(GamePrefsKey::PlaySoundStatus, on);
}

bool UIConfigHelper::GetMusicSwitch() {
  return GamePrefs::GetBool(GamePrefsKey::PlayMusicStatus, true);
}

void UIConfigHelper::SetMusicSwitch(bool on) {
  GamePrefs::SetBool(GamePrefsKey::PlayMusicStatus, on);
}

// Only the fallback is remote. Once SetShowNumberSwitch has stored a value, that value wins, even
// if it equals the default of the moment.
bool UIConfigHelper::GetShowNumberSwitch() {
  return GamePrefs::GetBool(GamePrefsKey::ShowNumberStatus, ServerConfigHelper::GetShowNumInitailStatus());
}

void UIConfigHelper::SetShowNumberSwitch(bool on) {
  GamePrefs::SetBool(GamePrefsKey::ShowNumberStatus, on);
}

// The player's choice stays stored while the feature is withheld and counts again when it is
// offered.
bool UIConfigHelper::GetLongPressSwitch() {
  return ServerConfigHelper::GetLong_Press_PieceAbTest() &&
         GamePrefs::GetBool(GamePrefsKey::LongPressStatus, true);
}

void UIConfigHelper::SetLongPressSwitch(bool on) {
  GamePrefs::SetBool(GamePrefsKey::LongPressStatus, on);
}

}  // namespace hueloom
