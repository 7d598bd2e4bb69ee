/*
 * Connects requests from elsewhere to the windows that answer them: sharing an achievement, the
 * consent form and the reward window. Sharing and consent both raise a loading mask first and
 * lower it when their work reports back, by callback or by the UMPShowComplete event subscribed in
 * OnInit.
 */
#include "views/popups/ui_logic_controller.h"

#include "account/game_helper.h"
#include "app/events/ui_bridge.h"
#include "app/startup/data_manager.h"
#include "bridge/sdk_manager.h"
#include "engine/core/log.h"
#include "framework/core/nrv_three.h"
#include "rewards/reward_window/reward_window.h"
#include "views/common/panel_loading_mask.h"
#include "views/popups/pop_ui_task_mananger.h"

namespace hueloom {
namespace {

void DimScreen(float closeButtonAfter, float closeAfter) {
  Panel_LoadingMask::ShowView(false, false, closeButtonAfter, closeAfter, 0.6f);
}

}  // namespace

void UILogicController::ShareAchievement(AchievementCategroy bigCategory, int smallCategory, int level,
                                         const Template* obj_share) {
  if (level <= 0) return;
  // The mask goes up before the work starts, so a callback that comes at once still finds it there
  // to hide. The callback ignores its result and hides the mask either way.
  DimScreen(1, 10);
  GameHelper::RenderAndShareAchievementPicToSocial(
      obj_share, NrvThree<AchievementCategroy, int, int>{bigCategory, smallCategory, level},
      [](bool) { Panel_LoadingMask::HideView(); });
}

void UILogicController::OpenUmpConsentView() {
  if (!SDKManager::Instance()->IsGDPRUser()) return;
  DimScreen(10, 15);
  SDKManager::Instance()->ShowUMPConsentView();
}

void UILogicController::OnInit() {
  UIBridge::onRequestOpenRewardWindow.Add(this, &UILogicController::OnRequestOpenRewardWindow);
  SDKManager::Instance()->UMPShowComplete.Add(this, &UILogicController::UMPShowComplete);
}

void UILogicController::OnRequestOpenRewardWindow(const RequestOpenRewardWindowArgs& args) {
  // Asks for the manager without creating it. A request that comes before its data is done is
  // dropped, not kept for later.
  const DataManager* const data = DataManager::InstanceNotAutoCreate();
  if (!data || !data->isDone()) return;

  const bool isDaily = args.a_reason == PropChangedReason::DailyWandsReward;
  const RewardWindownParam param{.rit = isDaily ? RewardItemType::DailyWands : RewardItemType::NormalWands,
                                 .reason = args.a_reason};
  const UIWindowContextData context("", param);
  // An achievement's reward waits its turn in the Main queue, which runs only while that scene is
  // active and nothing is paused. For other reasons the window opens at once.
  if (args.a_reason == PropChangedReason::Achievement) {
    PopUITaskMananger::Instance()->AddWindow<RewardWindow>(PopWindowScene::Main, context);
  } else {
    UIManager::Instance()->ShowWindow<RewardWindow>(context);
  }
}

void UILogicController::UMPShowComplete(bool success) {
  Log::Info("UMPShowComplete:{}", success ? "True" : "False");
  // Hides the mask on failure too, or it would stay up until its own time limit.
  Panel_LoadingMask::HideView();
}

}  // namespace hueloom
