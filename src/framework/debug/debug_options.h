#pragma once

#include <span>
#include <string>

#include "engine/core/event.h"
#include "framework/core/singleton.h"

namespace hueloom {

// What the debug console shows and does: three panels of text, and buttons that change the running game. The
// panels stay empty until the start-up data is ready. Main thread only.
class DebugOptions : public Singleton<DebugOptions> {
 public:
  static constexpr char CATEGORY_BASE[] = "「基础信息修改」";
  static constexpr char CATEGORY_PROP[] = "「游戏道具修改」";
  static constexpr char CATEGORY_DATE[] = "「时间信息修改」";

  // A panel's text or a button.
  struct Entry {
    const char* category;
    int sort;
    const char* label;
    void (DebugOptions::*press)() = nullptr;
    const std::string& (DebugOptions::*text)() const = nullptr;
  };
  // By category, then by sort priority.
  static std::span<const Entry> Entries();

  // With the name of the panel text that has changed.
  Event<std::string> onPropertyChanged;
  Event<> onHideConsole;

  // Reads every value from the game again, for a console that has become visible.
  void Refresh();

  const std::string& BasePanelInfo() const { return m_basePanel.text; }
  const std::string& PropPanelInfo() const { return m_propPanel.text; }
  const std::string& TimePanelInfo() const { return m_timePanel.text; }

  const std::string& PaintallState() const { return m_paintallState; }
  const std::string& LogSwitchState() const { return m_logSwitchState; }
  const std::string& ServerState() const { return m_serverState; }
  const std::string& UserGroupId() const { return m_userGroupId; }
  const std::string& BlackPicOpenState() const { return m_blackPicOpenState; }
  void SetBlackPicOpenState(std::string state) { Display(m_blackPicOpenState, std::move(state)); }

  void OpenOrClosePaintAll();
  void ChangeLanguage();
  // These two switches are fixed off, so the buttons only show their state.
  void ChangeLogSwitch();
  void ChangeTestServer();
  void ResetUserGroupId();
  void ShowApplovinMediationDebugger();
  void AddOneActiveDay() { AddActiveDays(1); }
  void AddTenActiveDay() { AddActiveDays(10); }
  void AddOneDateTime() { AddDates(1); }
  void AddThreeDateTime() { AddDates(3); }
  void MinusOneDateTime() { AddDates(-1); }
  // Takes every wand away.
  void Clear();

 private:
  struct Panel {
    const char* name;
    std::string text = {};
  };
  using Lines = std::initializer_list<std::pair<const char*, std::string>>;

  void OnInit() override;
  void AddActiveDays(int count);
  void AddDates(int count);
  void Display(std::string& value, std::string text);
  void RenderBasePanel();
  void RenderTimePanel();
  void Render(Panel& panel, Lines lines);

  bool m_hasPanels = false;
  Panel m_basePanel{"BasePanelInfo"};
  Panel m_propPanel{"PropPanelInfo"};
  Panel m_timePanel{"TimePanelInfo"};
  std::string m_paintallState;
  std::string m_logSwitchState;
  std::string m_serverState;
  std::string m_userGroupId;
  std::string m_blackPicOpenState;
  std::string m_language;
  std::string m_country;
};

}  // namespace hueloom
