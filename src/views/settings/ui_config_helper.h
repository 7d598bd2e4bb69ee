#pragma once

namespace hueloom {

// The one reader and writer of the player's five switches. The setters only store: whoever changes a switch
// then raises `UIBridge::onSettingValueChanged`. Main thread only.
struct UIConfigHelper {
  // Always off on a tablet.
  static bool GetShakeSwitch();
  static void SetShakeSwitch(bool on);
  static bool GetSoundSwitch();
  static void SetSoundSwitch(bool on);
  static bool GetMusicSwitch();
  static void SetMusicSwitch(bool on);
  // Follows the remote configuration until the player first changes it.
  static bool GetShowNumberSwitch();
  static void SetShowNumberSwitch(bool on);
  // Always off unless the remote configuration offers the feature.
  static bool GetLongPressSwitch();
  static void SetLongPressSwitch(bool on);
};

}  // namespace hueloom
