/*
 * Chooses which ad to play for a request and runs it, telling analytics and the caller how it
 * went. TryToWatchVideo passes through CheckNetConnect, CheckAdStatus and DoWatchAd; the first two
 * either call on at once or end the request by telling the player. DoWatchAd packs the request
 * into a Watch and hands it to the function for its kind. These functions share one order: send
 * try_to_show, ask whether the ad is ready, Begin, play, and Finish with the result.
 */
#include "rewards/ads/ui_ad_logic_ctrl.h"

#include "engine/application/application.h"
#include "engine/core/log.h"
#include "framework/window/ui_helper.h"
#include "framework/window/ui_manager.h"
#include "rewards/ads/ad_manager.h"
#include "rewards/house_video/inner_ad_manager.h"
#include "views/dialogs/panel_load_faild.h"

namespace hueloom {
namespace {

using Step = StatisticsHelper_New::Action_ShowAd;
using AdObject = StatisticsHelper_New::Object_ShowAd;

// One request to play an ad, which reports its steps to analytics and to the caller.
struct Watch {
  void Send(Step step, const std::string& videoName = {}) const {
    const AdObject object = type == UICustomAdType::VideoAd          ? AdObject::reward
                            : type == UICustomAdType::InterstitialAd ? AdObject::inter
                                                                     : AdObject::inner_ad;
    StatisticsHelper_New::Send_ShowAd(step, object, scenes, picName, videoName);
  }

  // Runs only once the ad is known to be ready, so `onBefroeWatch` is not called for a request
  // that fails that check.
  void Begin() const {
    if (onBefroeWatch) onBefroeWatch(type);
    Send(Step::show);
  }

  void Finish(bool success) const {
    if (onFinish) onFinish(success, type);
  }

  // The fields are held by value because the ad callbacks keep copies of the Watch after the
  // caller's arguments are gone.
  UICustomAdType type;
  std::string picName;
  UIAdLogicCtrl::Scenes scenes;
  UIAdLogicCtrl::OnAdType onBefroeWatch;
  UIAdLogicCtrl::OnFinish onFinish;
};

void DoWatchVideoAD(const Watch& watch) {
  watch.Send(Step::try_to_show);
  // DoWatchAd is public and takes a kind chosen earlier, so readiness is asked again here. A miss
  // still reaches the caller as a failure.
  if (!AdManager::CanWatchVideoAD()) return watch.Finish(false);
  watch.Begin();
  // Captures a copy, as the answer may come long after this function has returned.
  AdManager::WatchVideoAD([watch](bool success) {
    if (success) watch.Send(Step::show_success);
    watch.Finish(success);
  });
}

// The reward does not wait for an interstitial to close.
void DoWatchInterstitialAD(const Watch& watch) {
  watch.Send(Step::try_to_show);
  if (!AdManager::CanShowInterstitialAD()) return watch.Finish(false);
  watch.Begin();
  // Finishes at once with whether the request was taken: false if an interstitial is already
  // showing or the bridge refuses. Null is passed because nothing here waits for the close.
  watch.Finish(AdManager::ShowInterstitialAD(nullptr));
}

void DoWatchInnerVideoAD(const Watch& watch) {
  watch.Send(Step::try_to_show);
  if (!InnerAdManager::Instance()->CanWatchVideoAD()) {
    Log::Error("Try To Watch Inner Vieor Fail");
    return watch.Finish(false);
  }
  watch.Begin();
  // Of the three callbacks only the first finishes the request; click and close just go to
  // analytics with the clip's name.
  InnerAdManager::Instance()->WatchVideoAD(
      [watch](bool success, const std::string& videoName) {
        if (success) watch.Send(Step::show_success, videoName);
        watch.Finish(success);
      },
      [watch](const std::string& videoName) { watch.Send(Step::click, videoName); },
      [watch](const std::string& videoName) { watch.Send(Step::close, videoName); });
}

}  // namespace

void UIAdLogicCtrl::TryToWatchVideo(const std::string& picName, bool checkInterstitialAD,
                                    bool checkInnerVideo, Scenes scenes, const OnAdType& onBefroeWatch,
                                    const OnFinish& onShowAdFinish) {
  // Capturing by reference works because both checks call their action before they return. If
  // either were to call it later, the lambdas would have to copy the arguments.
  CheckNetConnect([&] {
    CheckAdStatus(checkInterstitialAD, checkInnerVideo, [&](UICustomAdType type) {
      DoWatchAd(picName, type, scenes, onBefroeWatch, onShowAdFinish);
    });
  });
}

UICustomAdType UIAdLogicCtrl::CheckAdStatus(bool checkInterstitialAD, bool checkInnerVideo) const {
  // The order is the preference, and a flag set to false skips its kind even when that is ready.
  // With no rewarded video, an interstitial ready but not allowed, and a house video ready and
  // allowed, the answer is InnerVideoAd.
  if (AdManager::CanWatchVideoAD()) return UICustomAdType::VideoAd;
  if (checkInterstitialAD && AdManager::CanShowInterstitialAD()) return UICustomAdType::InterstitialAd;
  if (checkInnerVideo && InnerAdManager::Instance()->CanWatchVideoAD()) return UICustomAdType::InnerVideoAd;
  return UICustomAdType::none;
}

void UIAdLogicCtrl::CheckAdStatus(bool checkInterstitialAD, bool checkInnerVideo,
                                  const OnAdType& AdAviliableAction) const {
  const UICustomAdType type = CheckAdStatus(checkInterstitialAD, checkInnerVideo);
  // The toast shows even when the action is empty.
  if (type == UICustomAdType::none) {
    UIHelper::ShowTipsFormat("No Ads Available Now.", "Please try again later.");
  } else if (AdAviliableAction) {
    AdAviliableAction(type);
  }
}

void UIAdLogicCtrl::CheckNetConnect(const Action& netAviliableAction) const {
  CheckNetConnect(netAviliableAction, [] { UIManager::Instance()->ShowWindow<Panel_loadFaild>(); });
}

void UIAdLogicCtrl::CheckNetConnect(const Action& netSuccessAct, const Action& netFailedAct) const {
  // Only NotReachable counts as offline; any other state goes ahead. An empty action for the
  // outcome is skipped.
  const bool isOffline = Application::reachability() == Reachability::NotReachable;
  if (const Action& action = isOffline ? netFailedAct : netSuccessAct) action();
}

void UIAdLogicCtrl::DoWatchAd(const std::string& picName, UICustomAdType adType, Scenes scenes,
                              const OnAdType& onBefroeWatch, const OnFinish& onShowAdFinish) {
  const Watch watch{adType, picName, scenes, onBefroeWatch, onShowAdFinish};
  switch (adType) {
    case UICustomAdType::VideoAd:
      return DoWatchVideoAD(watch);
    case UICustomAdType::InterstitialAd:
      return DoWatchInterstitialAD(watch);
    case UICustomAdType::InnerVideoAd:
      return DoWatchInnerVideoAD(watch);
    // Reached with `none`, which CheckAdStatus does not pass on. It is logged and neither callback
    // is called.
    default:
      Log::Warning("不应该走到这里的");
  }
}

}  // namespace hueloom
