#pragma once

#include "rewards/ads/ready_listeners.h"

namespace hueloom {

// Remembers whether each kind of ad was ready when last asked, and tells its listeners of changes.
class ADStateChecker {
 public:
  void AddVideoListener(ReadyListener callback) { m_video.onStateChanged.Add(std::move(callback)); }
  void RemoveVideoListener(const ReadyListener& callback) { m_video.onStateChanged.Remove(callback); }
  bool IsVideoListenerExist() const { return !m_video.onStateChanged.empty(); }

  void AddInterstitialADListener(ReadyListener callback) { m_inter.onStateChanged.Add(std::move(callback)); }
  void RemoveInterstitialADListener(const ReadyListener& callback) {
    m_inter.onStateChanged.Remove(callback);
  }
  bool IsInterstitialADListenerExist() const { return !m_inter.onStateChanged.empty(); }

  void AddBannerADListener(ReadyListener callback) { m_banner.onStateChanged.Add(std::move(callback)); }
  void RemoveBannerADListener(const ReadyListener& callback) { m_banner.onStateChanged.Remove(callback); }
  bool IsBannerADListenerExist() const { return !m_banner.onStateChanged.empty(); }

  bool AnyListener() const {
    return IsVideoListenerExist() || IsInterstitialADListenerExist() || IsBannerADListenerExist();
  }

  // Asks now and answers. Without `checkLastState` the listeners also hear an answer that has not changed.
  bool CheckVideo(bool checkLastState);
  bool CheckInterstitialAD(bool checkLastState);
  bool CheckBannerAD(bool checkLastState);

 private:
  struct CheckCallbackInfo {
    bool Report(bool ready, bool checkLastState);

    ReadyListeners onStateChanged;
    bool lastCheckState = false;
  };

  CheckCallbackInfo m_video;
  CheckCallbackInfo m_inter;
  CheckCallbackInfo m_banner;
};

}  // namespace hueloom
