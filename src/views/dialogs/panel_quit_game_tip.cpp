#include "views/dialogs/panel_quit_game_tip.h"

#include "account/game_helper.h"
#include "app/data/data_helper.h"
#include "app/events/ui_response.h"
#include "app/startup/game_system.h"
#include "app/state/global_data.h"
#include "framework/window/ui_manager.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom {
namespace {

using Survey = StatisticsHelper_New::Action_Questionnaire;

}  // namespace

void Panel_QuitGameTip::OnInit() {
  btn_ok->onClick.Add(this, WhenUnlocked([this] {
                        Hide(false);
                        UIResponse::onApplicationQuitBtnClick.Raise({});
                      }));
  for (Button* stay : {btn_no.get(), btn_close.get()}) stay->onClick.Add(this, [this] { Hide(); });
}

void Panel_QuitGameTip::OnBeforeShow(const UIWindowContextData&) {
  nextDate = DataHelper::GetDate().AddDays(1);
  ShowTimeLeft();
}

void Panel_QuitGameTip::OnShow(const UIWindowContextData&) {
  m_counting = true;
}

void Panel_QuitGameTip::OnBeforeHide(const UIWindowContextData&) {
  m_counting = false;
}

// The game clock moves only when it is sampled, and the sample's frame comes by itself: read late in the
// frame, the time left changes in the frame that moved the clock.
void Panel_QuitGameTip::OnLateUpdate() {
  if (m_counting) m_counting = ShowTimeLeft();
}

bool Panel_QuitGameTip::ShowTimeLeft() {
  const TimeSpan left = nextDate - DataHelper::GetTime();
  if (left <= TimeSpan()) return false;
  lb_time->SetText((DateTime() + left).ToString("HH:mm:ss"));
  return true;
}

void Panel_QuitGameTip_pro::OnInit() {
  btn_questionnaire->onClick.Add(this, WhenUnlocked([] {
                                   GameHelper::OpenUrl_Questionnaire();
                                   StatisticsHelper_New::Send_Questionnaire(Survey::give_feeback);
                                 }));
  btn_exit->onClick.Add(this, WhenUnlocked([this] {
                          Hide();
                          StatisticsHelper_New::Send_Questionnaire(Survey::quit);
                          UIResponse::onApplicationQuitBtnClick.Raise({});
                        }));
  btn_close->onClick.Add(this, [this] { Hide(); });
}

void Panel_QuitGameTip_pro::OnBeforeShow(const UIWindowContextData&) {
  GameSystem::onApplicationPauseCallbackEngine.Add(this, &Panel_QuitGameTip_pro::OnApplicationPause);
  StatisticsHelper_New::Send_Questionnaire(Survey::show);
}

void Panel_QuitGameTip_pro::OnBeforeHide(const UIWindowContextData&) {
  GameSystem::onApplicationPauseCallbackEngine.Remove(this);
  StatisticsHelper_New::Send_Questionnaire(Survey::close);
}

// The survey is a web page: all that the game can see is that the player has come back.
void Panel_QuitGameTip_pro::OnApplicationPause(bool paused) {
  if (paused || !IsShown()) return;
  GlobalData::SetHasAlreadyReplyQuestionnaire(true);
  Hide();
  UIManager::Instance()->ShowWindow<Panel_ThankYou>();
}

void Panel_ThankYou::OnInit() {
  btn_close->onClick.Add(this, [this] { Hide(); });
}

}  // namespace hueloom
