#pragma once

#include <any>
#include <string>

#include "engine/core/log.h"
#include "framework/core/scene_singleton.h"

// Small aids that exist only where a test scene places them.
namespace hueloom {

// Puts lines of the Android layer into the game's log.
class NativeLogManager : public SceneSingleton<NativeLogManager> {
 public:
  void OnAndroidLogI(const std::string& content) { Log::Info("LogFromAndroidNative: {0}", content); }
  void OnAndroidLogE(const std::string& content) { Log::Error("LogFromAndroidNative: {0}", content); }
};

// Holds the keys of a storage experiment.
class ThornelGameTest : public SceneSingleton<ThornelGameTest> {
 public:
  std::string preKey;
  std::string saveKey;
};

// A labelled value of an information panel.
struct PanelInfo {
  std::string ShowKey;
  std::any ShowValue;
};

}  // namespace hueloom
