/*
 * Keeps a rewarded video and an interstitial loaded and passes requests to show them to the SDK
 * bridge. Both kinds are wrapped as a Loader, so one set of methods checks, loads and upgrades
 * either. Loading is held back until the game data is ready and while a puzzle reads its image
 * data. Unless the SDK loads by itself, a routine for each loader checks it every few seconds, and
 * showing a video schedules one more load.
 */
#include "rewards/ads/ad_control.h"

#include "app/events/game_response.h"
#include "bridge/sdk_manager.h"
#include "jigsaw/pjigsaw_response.h"
#include "rewards/ads/ad_define.h"
#include "rewards/ads/video_ads_ready_info.h"
#include "views/level/jigsaw_ui_bridge.h"

namespace hueloom {
namespace {

constexpr double kLoadInterval = 5;
constexpr double kReloadAfterVideo = 10;
constexpr int kMaxUpgradeTries = 10;

SDKManager& Bridge() {
  return *SDKManager::Instance();
}

void ClearVideoCallbacks() {
  Bridge().PlayVideoComplete.Clear();
  Bridge().mPlayFailed.Clear();
}

// Clears first, so that the callback may start the next video.
Action AsLastVideoCallback(Action callback) {
  return [callback = std::move(callback)] {
    ClearVideoCallbacks();
    callback();
  };
}

}  // namespace

void AdControl::OnWake() {
  m_video = {
      .isReady = [](const std::string& placement) { return Bridge().IsCanPlayVideo(placement); },
      .readyUnits = [] { return Bridge().GetVideoAdsReadyInfo(); },
      .load = [] { Bridge().LoadVideoAd(); },
  };
  m_interstitial = {
      .isReady = [](const std::string& placement) { return Bridge().IsCanShowInterstitialAD(placement); },
      .readyUnits = [] { return Bridge().GetInterstitialAdsReadyInfo(); },
      .load = [] { Bridge().LoadInterstitialAd(); },
  };

  const auto onPuzzleRead = [this] { m_IsInLoadingImageData = false; };
  GameResponse::Common::onDataInitFinish.Add(this, [this] { m_IsDataLoadFinish = true; });
  // The flag is set in the LoadingData phase alone. Other phases clear it, as do the finish of the
  // puzzle and the exit of its loading view, so loading resumes whichever comes first.
  PJigsawResponse::Jigsaw::onPJigsawInitProcess.Add(this, [this](const PJigsawInitProcessArgs& args) {
    m_IsInLoadingImageData = args.phase == PJigsawInitProcessArgs::Phase::LoadingData;
  });
  PJigsawResponse::Jigsaw::onPJigsawInitFinish.Add(this, onPuzzleRead);
  JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLoadingViewExit.Add(this, onPuzzleRead);

  // When the SDK loads ads itself no routine is started, and AllowLoadADNow is false for every
  // other path too.
  if (AdDefine::kSDKAutoLoadAdEnable) return;
  for (Loader* loader : {&m_video, &m_interstitial}) StartRoutine(KeepLoaded(loader));
}

bool AdControl::AllowLoadADNow() const {
  return !AdDefine::kSDKAutoLoadAdEnable && m_IsDataLoadFinish && !m_IsInLoadingImageData;
}

bool AdControl::IsCanPlayVideo(const std::string& placement) {
  return CheckReady(m_video, placement);
}

bool AdControl::IsCanShowInterstitialAD(const std::string& placement) {
  return CheckReady(m_interstitial, placement);
}

// Callbacks left from an earlier video are dropped first, so they cannot answer for this one. The
// new ones are in place before the video is asked for, in case the answer comes at once.
void AdControl::ShowRewardVideo(const std::string& placement, Action onComplete, Action onFailed) {
  ClearVideoCallbacks();
  Bridge().PlayVideoComplete.Add(this, AsLastVideoCallback(std::move(onComplete)));
  Bridge().mPlayFailed.Add(this, AsLastVideoCallback(std::move(onFailed)));
  Bridge().ShowRewardVideo(placement);

  // The shown ad is used up, so the search for a better one gets its full number of tries again.
  m_video.upgradeTries = 0;
  if (!AdDefine::kSDKAutoLoadAdEnable) StartRoutine(LoadOnce(&m_video, Seconds(kReloadAfterVideo)));
}

bool AdControl::ShowInterstitialAD(const std::string& placement, int coolDown, int timeCD) {
  m_interstitial.upgradeTries = 0;
  // Makes the next pass of KeepLoaded load even if an interstitial is reported ready. It is set
  // whether or not the bridge shows one.
  m_interstitial.isForced = true;
  return Bridge().ShowInterstitialAD(placement, coolDown, timeCD);
}

// Asking has a side effect: a placement that is not ready starts a load if loading is allowed, so
// a later question may succeed.
bool AdControl::CheckReady(const Loader& loader, const std::string& placement) const {
  const bool ready = loader.isReady(placement);
  if (!ready && AllowLoadADNow()) loader.load();
  return ready;
}

// Another load may bring a better ad while the best ready unit is in the lower half of the list.
bool AdControl::TakeUpgradeTry(Loader& loader) {
  if (!AdDefine::kShouldTryLoadHighPriceAD || loader.upgradeTries >= kMaxUpgradeTries) return false;
  const VideoAdsReadyInfo info = VideoAdsReadyInfo::From(loader.readyUnits());
  // For five units the limit is 3. A best ready index of 0 to 2 is good enough, while 3 or 4 uses
  // up a try.
  if (info.readyIndex + 1 <= (info.totalCount + 1) / 2) return false;
  ++loader.upgradeTries;
  return true;
}

Routine AdControl::KeepLoaded(Loader* loader) {
  while (true) {
    co_await Seconds(kLoadInterval);
    // Checked before isForced is taken, so a forced load survives the passes in which loading is
    // held back.
    if (!AllowLoadADNow()) continue;
    const bool isForced = std::exchange(loader->isForced, false);
    // The order counts: TakeUpgradeTry spends a try, and is reached just when nothing else already
    // calls for a load.
    if (isForced || !loader->isReady(AdDefine::kPlacement) || TakeUpgradeTry(*loader)) loader->load();
  }
}

// The delay is a minimum. If loading is held back when it ends, the routine looks again every
// second and then loads once.
Routine AdControl::LoadOnce(const Loader* loader, Wait delay) {
  co_await delay;
  while (!AllowLoadADNow()) co_await RealSeconds(1);
  loader->load();
}

}  // namespace hueloom
