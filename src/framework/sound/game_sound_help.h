#pragma once

#include <string>

namespace hueloom {

enum class ClickSound { Default, Close, Navigate };

// How the game makes its sounds. Main thread only. Nothing plays for an empty name or without the
// SoundManager, which these calls never create.
struct GameSoundHelp {
  static void PlaySound2D(const std::string& soundName);
  static void PlayBgm(const std::string& soundName, bool isFade);
  static void StopBgm(bool isFade);
  static std::string GetButtonSoundName(ClickSound clickSound = ClickSound::Default);
};

}  // namespace hueloom
