#pragma once

#include "engine/core/event.h"
#include "framework/core/scene_singleton.h"
#include "rewards/ads/ad_state_checker.h"
#include "rewards/ads/video_ads_ready_info.h"

namespace hueloom {

class AdControl;

// The game's facade over the native ad services. An ad plays only when the player has chosen to watch one, so
// views go through UIAdLogicCtrl. Main thread only.
class AdManager : public SceneSingleton<AdManager> {
 public:
  using OnFinish = std::function<void(bool success)>;
  enum class ReturnType { None = 0, Video = 1, InterstitialAD = 2 };

  // Seconds between two polls of what is ready.
  static constexpr float CheckInterval = 3;
  static inline Event<> onRewardVideoPlayFailed;

  // Runs by itself once the data is loaded; later calls do nothing.
  static void StartAdLogic();

  static bool CanWatchVideoAD();
  // `onFinish` is called once, when the native side reports; never for a request that is ignored because it
  // came within half a second of the last.
  static void WatchVideoAD(const OnFinish& onFinish);
  static VideoAdsReadyInfo GetCurrentVideoAdsReadyInfo();
  static bool CheckCurrentReadyVideoIsTheBest() { return true; }

  static bool CanShowInterstitialAD();
  // False when one is showing already or the bridge refuses. `onFinish` is called on the app's return.
  static bool ShowInterstitialAD(OnFinish onFinish);

  static bool CanShowBannerAD();
  static void ShowOrHideBannerAD(bool active);

  // Listeners hear the changes that the poll finds, and every answer of a Check...Now.
  static void AddVideoStateChangedListener(ReadyListener callback);
  static void AddInterstitialADChangedListener(ReadyListener callback);
  static void AddBannerADChangedListener(ReadyListener callback);
  static void RemoveVideoStateChangedListener(const ReadyListener& callback);
  static void RemoveInterstitialADChangedListener(const ReadyListener& callback);
  static void RemoveBannerADChangedListener(const ReadyListener& callback);
  static bool CheckVideoStateNow();
  static bool CheckInterstitialADStateNow();
  static bool CheckBannerADStateNow();

  // These tell a return from an ad from an ordinary resume: true during the ad and for 2 s after it.
  static bool IsBackFromVideoAD();
  static bool IsBackFromInterstitialAD();
  static ReturnType LastReturnType();

 private:
  void OnInit() override;
  // Only its watchdog counts, and it asks for the frame in which it runs out.
  void Update() override;
  void OnApplicationPause(bool pause);
  void OnVideoEnded(bool success, const OnFinish& onFinish);
  void RecordReturn(ReturnType type);
  bool IsJustBackFrom(ReturnType type) const;
  static bool AnyoneAwaitsAnswers();
  Routine PollAvailability();
  Routine ReleaseVideoGuard();

  ADStateChecker m_ADStateChecker;
  Ref<AdControl> m_AdControl;
  bool m_isStartAdLogic = false;
  bool m_IsIn_AdvertisementVideo = false;
  double m_VideoADShow_StartTime = 0;
  bool m_IsIn_InterstitialAD = false;
  OnFinish m_OnInterstitialADFinish;
  // An interstitial that shows sends the app to the background; this watchdog forgets one that does not.
  bool m_StartCheck_InterstitialADShow = false;
  float m_Timer_CheckInterstitialADShow = 0;
  ReturnType m_lastReturnType = ReturnType::None;
  double m_lastBackTime = 0;
};

}  // namespace hueloom
