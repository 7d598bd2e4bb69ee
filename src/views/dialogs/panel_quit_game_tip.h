#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/util/date_time.h"
#include "framework/window/popup_window.h"

namespace hueloom {

// Asks before quitting, and counts down to tomorrow's puzzles.
class Panel_QuitGameTip : public PopupWindow {
 private:
  void BuildLayout(RectTransform* root) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnShow(const UIWindowContextData& showData) override;
  void OnBeforeHide(const UIWindowContextData& hideData) override;
  void OnLateUpdate() override;

  // False once no time is left.
  bool ShowTimeLeft();

  Ref<Button> btn_ok;
  Ref<Button> btn_no;
  Ref<Button> btn_close;
  Ref<Text> lb_time;
  DateTime nextDate;
  bool m_counting = false;
};

// The same question for a new player, with the offer of a survey.
class Panel_QuitGameTip_pro : public PopupWindow {
 private:
  void BuildLayout(RectTransform* root) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnBeforeHide(const UIWindowContextData& hideData) override;
  void OnClickBgMask() override { Hide(); }

  void OnApplicationPause(bool paused);

  Ref<Button> btn_questionnaire;
  Ref<Button> btn_exit;
  Ref<Button> btn_close;
};

// Follows the survey.
class Panel_ThankYou : public PopupWindow {
 private:
  void BuildLayout(RectTransform* root) override;
  void OnInit() override;
  void OnClickBgMask() override { Hide(); }

  Ref<Button> btn_close;
};

}  // namespace hueloom
