/*
 * Combines three flags into one condition for the banner: the play view is shown, its puzzle is
 * ready, and the free-wands window does not cover it. Window callbacks and game events each change
 * a flag and then call Notify, which sends the combined result again.
 */
#include "views/play/special_jigsaw_game_view_window_listener.h"

#include "framework/window/ui_manager.h"
#include "jigsaw/pjigsaw_response.h"
#include "rewards/ads/ad_banner_ui_ctrl.h"
#include "rewards/free_wands/free_wands_window.h"

namespace hueloom {

void SpecialJigsawGameViewWindowListener::OnWindowInit() {
  UIManager& windows = *UIManager::Instance();
  windows.onWindowShowImmediate.Add(this, [this](const BaseWindow* other) { SetCovered(other, true); });
  windows.onWindowHideImmediate.Add(this, [this](const BaseWindow* other) { SetCovered(other, false); });
  JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLoadingViewExit.Add(
      this, &SpecialJigsawGameViewWindowListener::OnLoadingViewExit);
  PJigsawResponse::Jigsaw::onPJigsawPreCompleted.Add(this, [this] { SetReady(false); });
}

void SpecialJigsawGameViewWindowListener::OnWindowBeforeShow(const UIWindowContextData&) {
  IsGameViewShown = true;
  m_isCovered = false;
  // A new show starts as not ready, and this call also sends the two flags set above.
  SetReady(false);
}

void SpecialJigsawGameViewWindowListener::OnWindowBeforeHide(const UIWindowContextData&) {
  IsGameViewShown = false;
  Notify();
}

void SpecialJigsawGameViewWindowListener::OnLoadingViewExit(
    const SpecialJigsawGameLoadingViewExitArgs& args) {
  // Other exit reasons leave the flag as it was, which is false since the show.
  if (args.exitReason == JigsawGameLoadingViewExitReason::LoadingFinish) SetReady(true);
}

void SpecialJigsawGameViewWindowListener::SetReady(bool ready) {
  IsReady = ready;
  Notify();
}

void SpecialJigsawGameViewWindowListener::SetCovered(const BaseWindow* other, bool shown) {
  // typeid compares the exact dynamic type, so a class derived from FreeWandsWindow would not
  // count. `other` must not be null.
  if (!IsGameViewShown || typeid(*other) != typeid(FreeWandsWindow)) return;
  m_isCovered = shown;
  Notify();
}

void SpecialJigsawGameViewWindowListener::Notify() const {
  AdBannerUICtrl::Instance()->SetSpecialJigsawGameViewCondition(IsReady && IsGameViewShown && !m_isCovered);
}

}  // namespace hueloom
