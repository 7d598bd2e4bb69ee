/*
 * Steers the pop-up queue from the state of a new player: consent to the privacy policy comes
 * first, then the guided puzzle, and the queue stays paused until both are done and no counted
 * pause is left. The main view's show and hide switch the Main queue on and off. The pause is
 * worked out afresh on each check but not watched, so a change in consent or guide reaches the
 * queue with the next check.
 */
#include "views/popups/check_to_show_pop_window_ctrl.h"

#include "app/config/server_config_helper.h"
#include "app/data/data_helper.h"
#include "app/state/game_prefs.h"
#include "views/dialogs/panel_comment.h"
#include "views/guide/new_user_guide_manager.h"
#include "views/level/jigsaw_ui_bridge.h"
#include "views/popups/pop_ui_task_mananger.h"
#include "views/start/panel_privacy_policy_tip_view.h"

namespace hueloom {
namespace {

bool HasFinishedGuide() {
  return NewUserGuideManager::Instance()->GetHasFinishedNewUserGuide();
}

}  // namespace

void CheckToShowPopWindowCtrl::OnInit() {
  PopUITaskMananger::Instance()->Init();
}

void CheckToShowPopWindowCtrl::OnGameMainShow() {
  PopUITaskMananger::Instance()->SetActive(PopWindowScene::Main, true);
}

void CheckToShowPopWindowCtrl::OnGameMainHide() {
  PopUITaskMananger::Instance()->SetActive(PopWindowScene::Main, false);
}

void CheckToShowPopWindowCtrl::CheckNewUserForceStep() {
  // One step per call: while consent is missing, the guide is not tried, so a further call is
  // needed to go on to it.
  if (!CheckToShowPrivacyPolicyWindow()) CheckToEnterNewUserGuide();
  CheckToPauseOrNot();
}

void CheckToShowPopWindowCtrl::CheckToShowCommentWindow() {
  if (GamePrefs::GetInt(GamePrefsKey::CommentStarCount) > 0) return;
  if (GamePrefs::GetBool(GamePrefsKey::IsShownCommentWindow)) return;
  // Reaching the number is enough: with a setting of 5, 4 finished pictures return here and 5 go
  // on.
  if (DataHelper::GetAllFinishPicCount() < ServerConfigHelper::Get_set_puz_count_before_rate_show()) return;
  PopUITaskMananger::Instance()->AddWindow<Panel_Comment>(PopWindowScene::Main);
  // Stored on queueing, not on showing, so that a second call cannot queue the window again while
  // the first one waits.
  GamePrefs::SetBool(GamePrefsKey::IsShownCommentWindow, true);
}

void CheckToShowPopWindowCtrl::TryToPause(bool pauseStatus) {
  // Two `true` calls and one `false` leave 1, which still pauses.
  pauseCount += pauseStatus ? 1 : -1;
  CheckToPauseOrNot();
}

bool CheckToShowPopWindowCtrl::CheckToShowPrivacyPolicyWindow() {
  if (Panel_PrivacyPolicyTipView::IsAgreePrivacyPolicy()) return false;
  Panel_PrivacyPolicyTipView::ShowView();
  return true;
}

bool CheckToShowPopWindowCtrl::CheckToEnterNewUserGuide() {
  if (HasFinishedGuide()) return false;
  JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLevelClick.Raise(
      {DataHelper::GetGenericPicData(NewUserGuideManager::NewUserGuide_PicName), nullptr});
  return true;
}

void CheckToShowPopWindowCtrl::CheckToPauseOrNot() {
  PopUITaskMananger::Instance()->SetPause(GetCurrentPauseStatus());
}

bool CheckToShowPopWindowCtrl::GetCurrentPauseStatus() const {
  return pauseCount > 0 || !Panel_PrivacyPolicyTipView::IsAgreePrivacyPolicy() || !HasFinishedGuide();
}

}  // namespace hueloom
