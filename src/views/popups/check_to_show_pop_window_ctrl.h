#pragma once

#include "framework/core/singleton.h"

namespace hueloom {

// Decides when the pop-up queue may run, leads a new player into the guided first puzzle, and asks for a
// rating when the time has come. Main thread only.
class CheckToShowPopWindowCtrl : public Singleton<CheckToShowPopWindowCtrl> {
 public:
  // Called by the main view.
  void OnGameMainInit() { CheckNewUserForceStep(); }
  void OnGameMainShow();
  void OnGameMainHide();

  // Opens what a new player has to go through next. Pop-ups wait until nothing is left.
  void CheckNewUserForceStep();
  // Queues the rate-us window, once per installation, when enough pictures are finished.
  void CheckToShowCommentWindow();
  // Counted: pair each `true` with a `false`.
  void TryToPause(bool pauseStatus);
  bool GetCurrentPauseStatus() const;

  // Each answers whether it opened its window.
  bool CheckToShowPrivacyPolicyWindow();
  bool CheckToEnterNewUserGuide();

 private:
  void OnInit() override;
  void CheckToPauseOrNot();

  int pauseCount = 0;
};

}  // namespace hueloom
