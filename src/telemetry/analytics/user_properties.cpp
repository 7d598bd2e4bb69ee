/*
 * Sends facts about the player to the native bridge as user properties, which are set on the user
 * rather than attached to one event. Each method fixes the property's name and passes its value
 * through Set, which turns it into text.
 */
#include <fmt/format.h>

#include "bridge/sdk_manager.h"
#include "telemetry/analytics/analytics_event.h"

namespace hueloom {
namespace {

using analytics::OnOff;
using analytics::WireName;
using Properties = StatisticsHelper_New::SetProperty;

// Formats every value as text, so 12.5 is sent as "12.5". Without a bridge the property is dropped
// and not sent later.
void Set(const char* name, const auto& value) {
  SDKManager* const bridge = SDKManager::Instance();
  if (bridge) bridge->SendProperty(name, fmt::format("{}", value), SDKPropertyType::SetUserProperty);
}

}  // namespace

void Properties::SendProperty_Install_Platform() {
  Set("u_install_platform", "brindlewerk");
}

void Properties::SendProperty_GroupId(int groupId) {
  Set("u_group_number", groupId);
}

void Properties::SendProperty_Total_Session_Time(double time) {
  // Totals are sent as the caller gives them; nothing is added up here.
  Set("u_total_session_time", time);
}

void Properties::SendProperty_Total_FinishPicCount(int count) {
  Set("u_total_completed_puzzle_count", count);
}

void Properties::SendProperty_PushState(const std::string& state) {
  Set("u_notification_state", state);
}

void Properties::SendProperty_Total_Puzzle_Time(double time) {
  Set("u_total_puzzle_time", time);
}

void Properties::SendProperty_PropWandCount(int count) {
  Set("u_total_wand_count", count);
}

void Properties::SendProperty_AdGetWandLeft(int count) {
  Set("u_rewarded_ad_wand_left", count);
}

void Properties::SendProperty_SettingSound(bool status) {
  // Converted first because fmt would write a bool as "true" or "false".
  Set("u_status_sound_effect", OnOff(status));
}

void Properties::SendProperty_SettingVibration(bool status) {
  Set("u_status_vibration", OnOff(status));
}

void Properties::SendProperty_SettingShowNum(bool status) {
  Set("u_status_show_numbers", OnOff(status));
}

void Properties::SendProperty_SettingLongPress(bool status) {
  Set("u_status_long_press", OnOff(status));
}

void Properties::SendProperty_PaletteDefaultStatus(Status_Palette_Default status) {
  // An enumeration goes out as its member's name, less a trailing underscore.
  Set("u_puzzle_palette_default_status", WireName(status));
}

}  // namespace hueloom
