/*
 * Keeps one record per kind of ad, with its listeners and last answer, and fills it from
 * AdManager's static questions.
 */
#include "rewards/ads/ad_state_checker.h"

#include "rewards/ads/ad_manager.h"

namespace hueloom {

void ADStateChecker::AddVideoListener(ReadyListener callback) {
  m_video.Listen(std::move(callback), &AdManager::CanWatchVideoAD);
}

void ADStateChecker::AddInterstitialADListener(ReadyListener callback) {
  m_inter.Listen(std::move(callback), &AdManager::CanShowInterstitialAD);
}

void ADStateChecker::AddBannerADListener(ReadyListener callback) {
  m_banner.Listen(std::move(callback), &AdManager::CanShowBannerAD);
}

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
    // Stored before the listeners run, so a check made from inside one compares with the new
    // answer.
    lastCheckState = ready;
    onStateChanged.Raise(ready);
  }
  return ready;
}

void ADStateChecker::CheckCallbackInfo::Listen(ReadyListener callback, bool (*ask)()) {
  // If the stored answer is false but an ad is ready by now, the first listener starts from true
  // and the next poll stays silent. Later listeners must not reset it, or earlier ones could miss
  // a change.
  if (onStateChanged.empty()) lastCheckState = ask();
  onStateChanged.Add(std::move(callback));
}

}  // namespace hueloom
