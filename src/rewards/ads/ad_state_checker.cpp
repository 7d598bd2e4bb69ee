#include "rewards/ads/ad_state_checker.h"

#include "rewards/ads/ad_manager.h"

namespace hueloom {

bool ADStateChecker::CheckVideo(bool checkLastState) {
  return m_video.Report(AdManager::CanWatchVideoAD(), checkLastState);
}

bool ADStateChecker::CheckInterstitialAD(bool checkLastState) {
  return m_inter.Report(AdManager::CanShowInterstitialAD(), checkLastState);
}

bool ADStateChecker::CheckBannerAD(bool checkLastState) {
  return m_banner.Report(AdManager::CanShowBannerAD(), checkLastState);
}

bool ADStateChecker::CheckCallbackInfo::Report(bool ready, bool checkLastState) {
  if (!checkLastState || ready != lastCheckState) {
    lastCheckState = ready;
    onStateChanged.Raise(ready);
  }
  return ready;
}

}  // namespace hueloom
