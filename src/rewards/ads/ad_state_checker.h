#pragma once

#include "rewards/ads/ready_listeners.h"

namespace hueloom {

// Remembers whether each kind of ad was ready when last asked, and tells its listeners of changes.
class ADStateChecker {
 public:
  // The first listener of a kind hears changes from what the kind is now: the polls that nobody awaited may
  // have been put off while the loop rested.
  void AddVideoListener(ReadyListener callback);
  void RemoveVideoListener(const ReadyListener& callback) { m_video.onStateChanged.Remove(callback); }
  bool IsVideoListenerExist() const { return !m_video.onStateChanged.empty(); }

  void AddInterstitialADListener(ReadyListener callback);
  void RemoveInterstitialADListener(const ReadyListener& callback) {
    m_inter.onStateChanged.Remove(callback);
  }
  bool IsInterstitialADListenerExist() const { return !m_inter.onStateChanged.empty(); }

  void AddBannerADListener(ReadyListener callback);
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
    void Listen(ReadyListener callback, bool (*ask)());

    ReadyListeners onStateChanged;
    bool lastCheckState = false;
  };

  CheckCallbackInfo m_video;
  CheckCallbackInfo m_inter;
  CheckCallbackInfo m_banner;
};

}  // namespace hueloom
