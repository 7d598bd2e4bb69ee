/*
 * Tells the native layer whether the banner may show, and repeats the request while it should be
 * hidden. Changes of condition set a status and a dirty flag, and LateUpdate sends them once at
 * the end of the frame. While the status is hidden, two timers run there, one since the last
 * request and one since the last resume. After each pass the controller asks for a frame at the
 * moment the earlier timer runs out.
 */
#include "rewards/ads/ad_banner_ui_ctrl.h"

#include "app/events/game_response.h"
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "rewards/ads/ad_manager.h"

namespace hueloom {
namespace {

constexpr float kHideAfterResume = 1;

}  // namespace

void AdBannerUICtrl::OnInit() {
  // A banner that is never shown has nothing to do with its readiness, and the readiness is not polled for
  // it.
  if constexpr (m_canShowAdBanner) {
    AdManager::AddBannerADChangedListener({this, &AdBannerUICtrl::OnBannerReadyChanged});
  }
  // Asks for the readiness once directly, as no listener is registered while banners are switched
  // off.
  GameResponse::Common::onDataInitFinish.Add(this, [this] {
    m_isAdBannerReady = AdManager::CanShowBannerAD();
    TryToShowOrHideAdBanner();
  });
}

void AdBannerUICtrl::OnDestroy() {
  if constexpr (m_canShowAdBanner) {
    AdManager::RemoveBannerADChangedListener({this, &AdBannerUICtrl::OnBannerReadyChanged});
  }
  SceneSingleton::OnDestroy();
}

void AdBannerUICtrl::SetSpecialJigsawGameViewCondition(bool canShow) {
  m_canShowCondition_SpecialJigsawGameView = canShow;
  TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::SetNewUserGuideCondition(bool inguide) {
  m_canShowCondition_InNewUserGuide = inguide;
  TryToShowOrHideAdBanner();
}

// Readiness is kept once it has been reached; later notices change nothing.
void AdBannerUICtrl::OnBannerReadyChanged(bool ready) {
  if (m_isAdBannerReady) return;
  m_isAdBannerReady = ready;
  TryToShowOrHideAdBanner();
}

bool AdBannerUICtrl::GetCanShowAdBanner() const {
  return m_canShowAdBanner && m_isAdBannerReady && m_canShowCondition_SpecialJigsawGameView &&
         !m_canShowCondition_InNewUserGuide;
}

// Several calls in one frame lead to a single request with the last status. With force, an
// unchanged status is sent again.
void AdBannerUICtrl::ShowOrHideAdBanner(bool isShow, bool force) {
  if (isShow == m_currentBannerAdStatus && !force) return;
  m_currentBannerAdStatus = isShow;
  m_isDirty = true;
  Frames::Next();
}

void AdBannerUICtrl::OnAppPause(bool paused) {
  // Pausing turns the resume timer off and resuming starts it from zero.
  m_lastTime_applicationResume = paused ? -1 : 0;
}

void AdBannerUICtrl::LateUpdate() {
  if (std::exchange(m_isDirty, false)) SendStatus();
  // A banner that should show needs no repeats, so the timers stand still.
  if (m_currentBannerAdStatus) return;

  m_lastTime_SetBanner += Time::deltaTime();
  if (m_lastTime_applicationResume >= 0) m_lastTime_applicationResume += Time::deltaTime();
  if (m_lastTime_SetBanner >= AutoHideBannerInterval || m_lastTime_applicationResume >= kHideAfterResume) {
    SendStatus();
  }
  if (m_currentBannerAdStatus) return;
  // With 4 s since the last request and 0.3 s since a resume, 6 s and 0.7 s remain, so the next
  // frame is asked for in 0.7 s.
  double left = AutoHideBannerInterval - m_lastTime_SetBanner;
  if (m_lastTime_applicationResume >= 0)
    left = std::min<double>(left, kHideAfterResume - m_lastTime_applicationResume);
  Frames::In(left);
}

void AdBannerUICtrl::SendStatus() {
  AdManager::ShowOrHideBannerAD(m_currentBannerAdStatus);
  // Any request restarts the interval and also settles a pending resume.
  m_lastTime_SetBanner = 0;
  m_lastTime_applicationResume = -1;
}

}  // namespace hueloom
