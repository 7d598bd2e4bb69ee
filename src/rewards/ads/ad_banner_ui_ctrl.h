#pragma once

#include "framework/core/scene_singleton.h"

namespace hueloom {

// Keeps the native layer's bottom banner hidden, by saying so every few seconds and shortly after each
// resume. Main thread only.
class AdBannerUICtrl : public SceneSingleton<AdBannerUICtrl> {
 public:
  static constexpr float AutoHideBannerInterval = 10;

  // Notices of what is on screen. As banners are switched off, they leave it hidden.
  void SetSpecialJigsawGameViewCondition(bool canShow);
  void SetNewUserGuideCondition(bool inguide);
  bool GetCanShowAdBanner() const;

  // Takes effect at the end of the frame.
  void ShowOrHideAdBanner(bool isShow, bool force);

 private:
  void OnInit() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;
  // Its timers ask for the frames in which they run out.
  void LateUpdate() override;

  void OnBannerReadyChanged(bool ready);
  void TryToShowOrHideAdBanner() { ShowOrHideAdBanner(GetCanShowAdBanner(), false); }
  void SendStatus();

  static constexpr bool m_canShowAdBanner = false;
  bool m_isAdBannerReady = false;
  bool m_canShowCondition_SpecialJigsawGameView = false;
  bool m_canShowCondition_InNewUserGuide = false;
  bool m_currentBannerAdStatus = false;
  bool m_isDirty = false;
  // Seconds since the last request, and since the last resume; the latter is negative while it does not
  // count.
  float m_lastTime_SetBanner = 0;
  float m_lastTime_applicationResume = -1;
};

}  // namespace hueloom
