#pragma once

#include "framework/core/singleton.h"

namespace hueloom {

struct SettingValueChangedArgs;

// The reactions to start-up, lifecycle and settings that belong to no single feature.
class MainListener : public Singleton<MainListener> {
 private:
  void OnInit() override;
  void OnDataInitStart();
  void OnDataInitFinish();
  void OnSettingChange(const SettingValueChangedArgs& args);
  void OnSaveGameDataCheckPoint();
  void OnPause();
  void OnResume();
};

}  // namespace hueloom
