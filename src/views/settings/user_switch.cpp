/*
 * Defines the five switches as data, each joining its icon and label to a getter, a setter, an
 * event type and an analytics name, and gives them one shared way to change. Both settings windows
 * call Flip and draw the value it returns, so neither has code for a particular switch.
 */
#include "views/settings/user_switch.h"

#include "app/config/server_config_helper.h"
#include "framework/util/game_util.h"
#include "views/settings/ui_config_helper.h"
#include "widgets/buttons/click_sound_extra.h"

namespace hueloom {
namespace {

using Type = SettingValueChangedArgs::SettingType;
using Reported = StatisticsHelper_New::Object_Page_Setting;
using Config = UIConfigHelper;

}  // namespace

const UserSwitch UserSwitch::kVibration{"icon_vibration",
                                        "Vibration",
                                        Config::GetShakeSwitch,
                                        Config::SetShakeSwitch,
                                        Type::shake,
                                        Reported::vibration,
                                        [] { return !GameUtil::IsIPad(); }};
// The last member is left out, so the header's default applies and the switch is always offered.
const UserSwitch UserSwitch::kSound{"icon_sound",           "Sound",     Config::GetSoundSwitch,
                                    Config::SetSoundSwitch, Type::sound, Reported::sound_effect};
const UserSwitch UserSwitch::kMusic{"icon_music",           "Music",     Config::GetMusicSwitch,
                                    Config::SetMusicSwitch, Type::music, Reported::music_effect};
const UserSwitch UserSwitch::kShowNumber{
    "icon_numbers",   "Show Numbers",        Config::GetShowNumberSwitch, Config::SetShowNumberSwitch,
    Type::showNumber, Reported::show_numbers};
const UserSwitch UserSwitch::kLongPress{"icon_touch",
                                        "Long Press",
                                        Config::GetLongPressSwitch,
                                        Config::SetLongPressSwitch,
                                        Type::longPress,
                                        Reported::long_press,
                                        ServerConfigHelper::GetLong_Press_PieceAbTest};

// Meant for a switch that is offered. While long press is withheld, for example, get() answers
// false whatever is stored, so a flip would store true.
bool UserSwitch::Flip(StatisticsHelper_New::Source_Page_Setting source) const {
  using Step = StatisticsHelper_New::Action_Page_Setting;
  const bool isOn = !get();
  set(isOn);
  // Raised after the value is stored, so a listener that reads the switch back gets the new one.
  UIBridge::onSettingValueChanged.Raise({type, isOn});
  StatisticsHelper_New::Send_Page_Setting(isOn ? Step::turn_on : Step::turn_off, reportedAs, source);
  return isOn;
}

void UserSwitch::AddClickSound(SceneObject* row) const {
  // Compares addresses, so this holds for the constant itself and not for a copy of it.
  if (this != &kSound) return;
  row->AddComponent<ClickSoundExtra>()->SetSoundName(GameSoundHelp::GetButtonSoundName());
}

}  // namespace hueloom
