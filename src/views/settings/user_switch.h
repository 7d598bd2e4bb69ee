#pragma once

#include "app/events/ui_bridge.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom {

class SceneObject;

// One of the player's five switches, as both settings windows show and change it.
struct UserSwitch {
  static const UserSwitch kVibration;
  static const UserSwitch kSound;
  static const UserSwitch kMusic;
  static const UserSwitch kShowNumber;
  static const UserSwitch kLongPress;

  // Stores the opposite, tells the game and the analytics, and answers the new value.
  bool Flip(StatisticsHelper_New::Source_Page_Setting source) const;
  // Gives the clickable row that flips this switch its click. The sound switch clicks after its change, not
  // before as buttons do, so that it is heard when sound has just come on.
  void AddClickSound(SceneObject* row) const;

  const char* icon;
  const char* label;
  bool (*get)();
  void (*set)(bool);
  SettingValueChangedArgs::SettingType type;
  StatisticsHelper_New::Object_Page_Setting reportedAs;
  bool (*isOffered)() = [] { return true; };
};

}  // namespace hueloom
