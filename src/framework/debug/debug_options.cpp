/*
 * Builds the console's panel texts from game state and carries out its buttons. A handler changes
 * or reads the game, stores the display text in a member and renders the panel again; Render
 * compares the result and raises onPropertyChanged only for new text. Until the start-up data is
 * ready, m_hasPanels holds back both Refresh and Render.
 */
#include "framework/debug/debug_options.h"

#include "app/clock/time_manager.h"
#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/state/app_const.h"
#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/enum_name.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "framework/debug/panel_language_test.h"
#include "framework/window/ui_manager.h"
#include "net/language/system_language.h"
#include "rewards/wands/prop_types.h"

namespace hueloom {
namespace {

const char* SwitchText(bool isOn) {
  return isOn ? "开启" : "关闭";
}

const char* ServerText(bool isPreRelease) {
  return isPreRelease ? "预发布服" : "普通测试服";
}

}  // namespace

std::span<const DebugOptions::Entry> DebugOptions::Entries() {
  using Self = DebugOptions;
  // The order here is the order on screen: the console does not sort, and it starts a heading
  // wherever the category changes, so the rows of a category must stay together. Rows with a null
  // `press` are panels, the others buttons.
  static constexpr Entry kEntries[] = {
      {CATEGORY_BASE, 10, "<--------------基础信息面板-------------->", nullptr, &Self::BasePanelInfo},
      {CATEGORY_BASE, 11, "开启或关闭PaintAll", &Self::OpenOrClosePaintAll},
      {CATEGORY_BASE, 12, "修改系统语言", &Self::ChangeLanguage},
      {CATEGORY_BASE, 15, "切换日志输出状态", &Self::ChangeLogSwitch},
      {CATEGORY_BASE, 16, "切换服务器渠道", &Self::ChangeTestServer},
      {CATEGORY_BASE, 19, "重置用户GroupId", &Self::ResetUserGroupId},
      {CATEGORY_BASE, 25, "Applovin Debugger", &Self::ShowApplovinMediationDebugger},
      {CATEGORY_PROP, 20, "<--------------道具信息面板-------------->", nullptr, &Self::PropPanelInfo},
      {CATEGORY_DATE, 40, "<-------------时间信息面板-------------->", nullptr, &Self::TimePanelInfo},
      {CATEGORY_DATE, 41, "活跃天数加1天", &Self::AddOneActiveDay},
      {CATEGORY_DATE, 42, "活跃天数加10天", &Self::AddTenActiveDay},
      {CATEGORY_DATE, 43, "系统时间加1天", &Self::AddOneDateTime},
      {CATEGORY_DATE, 44, "系统时间加3天", &Self::AddThreeDateTime},
      {CATEGORY_DATE, 44, "系统时间减1天", &Self::MinusOneDateTime},
      {CATEGORY_DATE, 44, "清空所有魔法棒", &Self::Clear},
  };
  // The table is static, so the span stays valid after the return.
  return kEntries;
}

void DebugOptions::OnInit() {
  GameResponse::Common::onDataInitFinish.Add(this, [this] {
    // Must come before Refresh, which returns at once while this is false.
    m_hasPanels = true;
    Refresh();
  });
}

void DebugOptions::Refresh() {
  if (!m_hasPanels) return;
  // The flag says "hide" and the text says whether PaintAll is on, hence the negation: a true flag
  // shows as off.
  m_paintallState = SwitchText(!GlobalData::HideDebugFlag());
  m_logSwitchState = SwitchText(GlobalData::gameLogSwitch);
  m_serverState = ServerText(AppConst::DebugPic);
  m_userGroupId = std::to_string(GlobalData::UserGroupId());
  m_country = GlobalData::CountryCode;
  m_language = EnumName(DataHelper::GetCurrentLanguage());
  // Rendered once, after the members are set, so that a refresh raises at most one event for this
  // panel.
  RenderBasePanel();
  RenderTimePanel();
}

void DebugOptions::OpenOrClosePaintAll() {
  GlobalData::SetHideDebugFlag(!GlobalData::HideDebugFlag());
  // Reads the flag back after the change, so the text shows the stored state.
  Display(m_paintallState, SwitchText(!GlobalData::HideDebugFlag()));
}

void DebugOptions::ChangeLanguage() {
  UIManager::Instance()->ShowWindow<Panel_LanguageTest>();
  // DebugConsole hides itself on this event, which leaves the new window uncovered.
  onHideConsole.Raise();
}

void DebugOptions::ChangeLogSwitch() {
  Display(m_logSwitchState, SwitchText(GlobalData::gameLogSwitch));
}

void DebugOptions::ChangeTestServer() {
  // Only 1 gives the pre-release text; a missing preference reads as 0 and gives the ordinary test
  // server.
  Display(m_serverState, ServerText(Preferences::GetInt("_AppConst_DebugPic", 0) == 1));
}

void DebugOptions::ResetUserGroupId() {
  constexpr int kGroupCount = 100;
  GlobalData::SetUserGroupId(Random::Range(0, kGroupCount));
  GamePrefs::Save();
  Display(m_userGroupId, std::to_string(GlobalData::UserGroupId()));
  Log::Info("当前用户GroupId:{}", m_userGroupId);
}

void DebugOptions::ShowApplovinMediationDebugger() {
  SDKManager::Instance()->TriggerDebugMsg("ApplovinMediationDebugger");
}

void DebugOptions::Clear() {
  // Adds the negative of the present count: with 7 wands the change is -7.
  DataHelper::AddPropCount(PropType::Wand, -DataHelper::GetPropCount(PropType::Wand),
                           PropChangedReason::Editor, false, false);
}

void DebugOptions::AddActiveDays(int count) {
  GlobalData::SetActiveDayCount(GlobalData::activeDayCount() + count);
  RenderTimePanel();
}

void DebugOptions::AddDates(int count) {
  // The count is in days and may be negative, which moves the clock back. The panel is rendered
  // afterwards because it reads the time from TimeManager.
  TimeManager::Instance()->AddDateCount(count);
  RenderTimePanel();
}

// `value` is one of the members that RenderBasePanel reads, so it has to be assigned before the
// rendering.
void DebugOptions::Display(std::string& value, std::string text) {
  value = std::move(text);
  RenderBasePanel();
}

void DebugOptions::RenderBasePanel() {
  Render(m_basePanel, {
                          {"当前PaintAll状态: ", m_paintallState},
                          {"当前系统语言: ", m_language},
                          {"当前日志开关状态: ", m_logSwitchState},
                          {"当前测试服务器: ", m_serverState},
                          {"当前测试黑图开关: ", m_blackPicOpenState},
                          {"玩家GroupId: ", m_userGroupId},
                          {"当前用户国家Id:", m_country},
                      });
}

void DebugOptions::RenderTimePanel() {
  Render(m_timePanel, {
                          {"当前玩家活跃天数: ", std::to_string(GlobalData::activeDayCount())},
                          {"当前系统时间: ", TimeManager::Instance()->GetTime().ToString() + "Z"},
                      });
}

void DebugOptions::Render(Panel& panel, Lines lines) {
  // A value set too early stays in its member. A black picture state set before the data is ready
  // appears with the first Refresh, which does not overwrite it.
  if (!m_hasPanels) return;
  std::string text;
  // The line break goes before each line but the first, so three lines get two breaks and none
  // trails. The brackets around label + value matter: they make a std::string first, as two C
  // strings cannot be added.
  for (const auto& [label, value] : lines) text += (text.empty() ? "" : "\n") + (label + value);
  // Equal text raises nothing, so listeners hear only of real changes.
  if (text == panel.text) return;
  // Stored before the event, so a listener that asks for the panel's text gets the new one.
  panel.text = std::move(text);
  onPropertyChanged.Raise(panel.name);
}

}  // namespace hueloom
