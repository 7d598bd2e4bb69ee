/*
 * Plays rewarded videos, interstitials and banners through the native bridge, and remembers which
 * ad the app last came back from. Public calls reach the single instance, which passes video and
 * interstitial requests to the AdControl made in OnInit. A video ends with a report from the
 * native side, while an interstitial counts as finished when the app resumes. Each has a flag that
 * refuses a second request, and a time limit that clears the flag if no sign of the ad comes. A
 * routine meanwhile polls what is ready and feeds the listeners held by the state checker.
 */
#include "rewards/ads/ad_manager.h"

#include "app/events/game_response.h"
#include "app/startup/game_system.h"
#include "bridge/sdk_manager.h"
#include "engine/core/frames.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "rewards/ads/ad_control.h"
#include "rewards/ads/ad_define.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom {
namespace {

// A video request blocks the next for at most this long: after one at 10.0 s, another at 10.3 s is
// dropped unless the first has already ended.
constexpr double kVideoGuardSeconds = 0.5;
constexpr float kInterstitialWatchdogSeconds = 3;
// The comparison is strict: a return recorded at 10.0 s still counts at 11.9 s, but not at 12.0 s.
constexpr double kJustBackSeconds = 2;

}  // namespace

void AdManager::OnInit() {
  // Made first, since the poll and the public calls use m_AdControl without a null check.
  m_AdControl = sceneObject()->AddComponent<AdControl>();
  GameSystem::onApplicationPauseCallback.Add(this, &AdManager::OnApplicationPause);
  GameResponse::Common::onDataInitFinish.Add(this, [] { StartAdLogic(); });
  StartRoutine(PollAvailability());
}

void AdManager::StartAdLogic() {
  // The flag is set before the bridge is called, so a call made from inside the bridge's start
  // does nothing either.
  if (!std::exchange(Instance()->m_isStartAdLogic, true)) SDKManager::Instance()->StartAdLogic();
}

bool AdManager::CanWatchVideoAD() {
  return Instance()->m_AdControl->IsCanPlayVideo(AdDefine::kPlacement);
}

void AdManager::WatchVideoAD(const OnFinish& onFinish) {
  AdManager* const self = Instance();
  if (self->m_IsIn_AdvertisementVideo) return Log::Info("视频广告正在播放中");

  // Flag and time are set before the request goes out, so that an answer given during the call
  // finds the flag and can clear it.
  self->m_IsIn_AdvertisementVideo = true;
  self->m_VideoADShow_StartTime = Time::realtimeSinceStartup();
  self->m_AdControl->ShowRewardVideo(AdDefine::kPlacement,
                                     Bind(self, [self, onFinish] { self->OnVideoEnded(true, onFinish); }),
                                     Bind(self, [self, onFinish] { self->OnVideoEnded(false, onFinish); }));
  self->StartRoutine(self->ReleaseVideoGuard());
}

Routine AdManager::ReleaseVideoGuard() {
  // The start time identifies the request. Say one made at 0 s fails at 0.1 s and another starts
  // at 0.2 s: this routine wakes at 0.5 s, sees a different time and leaves the flag to the second
  // routine, which clears it at 0.7 s.
  const double request = m_VideoADShow_StartTime;
  co_await RealSeconds(kVideoGuardSeconds);
  if (m_VideoADShow_StartTime == request) m_IsIn_AdvertisementVideo = false;
}

void AdManager::OnVideoEnded(bool success, const OnFinish& onFinish) {
  // The caller hears the result before the flag is cleared, so IsBackFromVideoAD can still be true
  // inside the callback.
  if (onFinish) onFinish(success);
  if (!success) onRewardVideoPlayFailed.Raise();
  // Records a return only if the flag is still set. When the guard or a resume has already cleared
  // it, the recorded type and time stay as they are.
  if (std::exchange(m_IsIn_AdvertisementVideo, false)) RecordReturn(ReturnType::Video);
  if (success) StatisticsHelper_New::Liquidity::WatchVideoComplete();
}

VideoAdsReadyInfo AdManager::GetCurrentVideoAdsReadyInfo() {
  return VideoAdsReadyInfo::From(SDKManager::Instance()->GetVideoAdsReadyInfo());
}

bool AdManager::CanShowInterstitialAD() {
  return Instance()->m_AdControl->IsCanShowInterstitialAD(AdDefine::kPlacement);
}

bool AdManager::ShowInterstitialAD(OnFinish onFinish) {
  AdManager* const self = Instance();
  if (self->m_IsIn_InterstitialAD) {
    Log::Info("插屏广告正在播放中");
    return false;
  }

  // Armed before the bridge is called, so that a pause arriving during the call can already disarm
  // it; a refusal disarms it below.
  self->m_StartCheck_InterstitialADShow = true;
  self->m_Timer_CheckInterstitialADShow = 0;
  // Asks for a frame at the moment the watchdog is due, because a resting loop might not run
  // Update then.
  Frames::In(kInterstitialWatchdogSeconds);
  StatisticsHelper_New::Liquidity::WatchInner();
  if (!self->m_AdControl->ShowInterstitialAD(AdDefine::kPlacement, 0, 0)) {
    self->m_StartCheck_InterstitialADShow = false;
    return false;
  }
  self->m_OnInterstitialADFinish = std::move(onFinish);
  self->m_IsIn_InterstitialAD = true;
  return true;
}

void AdManager::Update() {
  if (!m_StartCheck_InterstitialADShow) return;
  m_Timer_CheckInterstitialADShow += Time::deltaTime();
  if (m_Timer_CheckInterstitialADShow < kInterstitialWatchdogSeconds) {
    // This frame came early, so the rest is asked for: after 1.2 s, a frame in another 1.8 s.
    return Frames::In(kInterstitialWatchdogSeconds - m_Timer_CheckInterstitialADShow);
  }
  m_StartCheck_InterstitialADShow = false;
  // Without this, ShowInterstitialAD would go on refusing until the next resume. The request is
  // forgotten and its `onFinish` is not called.
  m_IsIn_InterstitialAD = false;
  Log::Warning("插屏广告没有播放出来!");
}

void AdManager::OnApplicationPause(bool pause) {
  if (pause) {
    // Going to the background is taken as the sign that the interstitial did show.
    m_StartCheck_InterstitialADShow = false;
  } else if (std::exchange(m_IsIn_AdvertisementVideo, false)) {
    RecordReturn(ReturnType::Video);
  } else if (m_IsIn_InterstitialAD) {
    // The callback is moved out first, so it runs once at most. The flag is still set while it
    // runs: IsBackFromInterstitialAD is true inside it, and a new ShowInterstitialAD from there is
    // refused.
    if (const OnFinish onFinish = std::exchange(m_OnInterstitialADFinish, nullptr)) onFinish(true);
    m_IsIn_InterstitialAD = false;
    RecordReturn(ReturnType::InterstitialAD);
  } else {
    // An ordinary resume replaces the last type, which ends the 2 s of an earlier ad at once.
    RecordReturn(ReturnType::None);
  }
}

void AdManager::RecordReturn(ReturnType type) {
  m_lastReturnType = type;
  m_lastBackTime = Time::realtimeSinceStartup();
}

bool AdManager::IsJustBackFrom(ReturnType type) const {
  return m_lastReturnType == type && Time::realtimeSinceStartup() - m_lastBackTime < kJustBackSeconds;
}

bool AdManager::IsBackFromVideoAD() {
  return Instance()->m_IsIn_AdvertisementVideo || Instance()->IsJustBackFrom(ReturnType::Video);
}

bool AdManager::IsBackFromInterstitialAD() {
  return Instance()->m_IsIn_InterstitialAD || Instance()->IsJustBackFrom(ReturnType::InterstitialAD);
}

AdManager::ReturnType AdManager::LastReturnType() {
  return Instance()->m_lastReturnType;
}

bool AdManager::CanShowBannerAD() {
  return SDKManager::Instance()->IsCanShowBanner();
}

void AdManager::ShowOrHideBannerAD(bool active) {
  Log::Info("try {0}Banner广告", active ? "显示" : "关闭");
  SDKManager::Instance()->ShowOrHideBannerAD(active, SDKTargetLayout::ADPOS_BOTTOM);
}

bool AdManager::AnyoneAwaitsAnswers() {
  // Uses the getter that may return null, so that a resting loop asking this does not create the
  // manager. The Remove...Listener methods do the same.
  const AdManager* self = InstanceNotAutoCreate();
  return self && (self->m_ADStateChecker.AnyListener() || !AdDefine::kSDKAutoLoadAdEnable);
}

// One native question a frame. While nobody listens for a change and a miss loads nothing, an answer has
// nothing to do: the questions are then asked only in frames that come anyway, and a loop at rest is not
// woken for them.
Routine AdManager::PollAvailability() {
  const Wait interval = WakingWhile(Seconds(CheckInterval), &AnyoneAwaitsAnswers);
  const Wait nextQuestion = WakingWhile(NextFrame{}, &AnyoneAwaitsAnswers);
  while (true) {
    // The wait comes first, so nothing is asked until one interval has passed. Passing true below
    // keeps the listeners from hearing the same answer every round.
    co_await interval;
    m_ADStateChecker.CheckVideo(true);
    co_await nextQuestion;
    m_ADStateChecker.CheckInterstitialAD(true);
    co_await nextQuestion;
    m_ADStateChecker.CheckBannerAD(true);
    co_await nextQuestion;
  }
}

void AdManager::AddVideoStateChangedListener(ReadyListener callback) {
  Instance()->m_ADStateChecker.AddVideoListener(std::move(callback));
}

void AdManager::AddInterstitialADChangedListener(ReadyListener callback) {
  Instance()->m_ADStateChecker.AddInterstitialADListener(std::move(callback));
}

void AdManager::AddBannerADChangedListener(ReadyListener callback) {
  Instance()->m_ADStateChecker.AddBannerADListener(std::move(callback));
}

void AdManager::RemoveVideoStateChangedListener(const ReadyListener& callback) {
  if (AdManager* self = InstanceNotAutoCreate()) self->m_ADStateChecker.RemoveVideoListener(callback);
}

void AdManager::RemoveInterstitialADChangedListener(const ReadyListener& callback) {
  if (AdManager* self = InstanceNotAutoCreate())
    self->m_ADStateChecker.RemoveInterstitialADListener(callback);
}

void AdManager::RemoveBannerADChangedListener(const ReadyListener& callback) {
  if (AdManager* self = InstanceNotAutoCreate()) self->m_ADStateChecker.RemoveBannerADListener(callback);
}

bool AdManager::CheckVideoStateNow() {
  return Instance()->m_ADStateChecker.CheckVideo(false);
}

bool AdManager::CheckInterstitialADStateNow() {
  return Instance()->m_ADStateChecker.CheckInterstitialAD(false);
}

bool AdManager::CheckBannerADStateNow() {
  return Instance()->m_ADStateChecker.CheckBannerAD(false);
}

}  // namespace hueloom
