#pragma once

#include <functional>
#include <string>

#include "engine/core/bind.h"
#include "framework/core/singleton.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom {

enum class UICustomAdType { none = 0, VideoAd = 1, InterstitialAd = 2, InnerVideoAd = 3 };

// The one way for a view to play a video that the player chose to watch for a reward: a rewarded video, else
// an interstitial, else a house video. It grants nothing itself. Any callback may be empty. Main thread only.
class UIAdLogicCtrl : public Singleton<UIAdLogicCtrl> {
 public:
  using Scenes = StatisticsHelper_New::Scenes_ShowAd;
  using OnAdType = std::function<void(UICustomAdType)>;
  using OnFinish = std::function<void(bool success, UICustomAdType)>;

  // `picName` and `scenes` are for analytics. `onShowAdFinish` may come minutes later. Offline, or with
  // nothing to play, the player is told so and neither callback is called.
  void TryToWatchVideo(const std::string& picName, bool checkInterstitialAD, bool checkInnerVideo,
                       Scenes scenes, const OnAdType& onBefroeWatch, const OnFinish& onShowAdFinish);

  // What would play now.
  UICustomAdType CheckAdStatus(bool checkInterstitialAD, bool checkInnerVideo) const;
  // Calls the action with it, or shows the no-ads toast.
  void CheckAdStatus(bool checkInterstitialAD, bool checkInnerVideo, const OnAdType& AdAviliableAction) const;

  // Offline, the first form opens the load-failed window.
  void CheckNetConnect(const Action& netAviliableAction) const;
  void CheckNetConnect(const Action& netSuccessAct, const Action& netFailedAct) const;

  void DoWatchAd(const std::string& picName, UICustomAdType adType, Scenes scenes,
                 const OnAdType& onBefroeWatch, const OnFinish& onShowAdFinish);

  // The picture that the player last tapped, with which ad revenue is tagged.
  std::string adPicName;
};

}  // namespace hueloom
