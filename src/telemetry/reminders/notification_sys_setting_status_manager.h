#pragma once

#include "engine/core/routine.h"
#include "framework/core/singleton.h"

namespace hueloom {

// On iOS, follows the system's notification switch: after the data load and at every return to the foreground
// it asks again, announces the answer and sends it as a user property. Elsewhere it is idle. Main thread
// only.
class NotificationSysSettingStatusManager : public Singleton<NotificationSysSettingStatusManager> {
 public:
  bool AllowNotification() const { return allowNotification; }
  void UpdateNotificationStatus();

  static bool CanGetPushPermission();
  bool CanShowNotificationUI() const { return CanGetPushPermission() && !allowNotification; }

 private:
  void OnInit() override;
  void OnDataInitFinish();
  Routine UpdateAfterStartUpCheck();
  void OnApplicationPause(bool pause);
  void OnStatus(bool isAllow);

  bool allowNotification = true;
  double lastPauseTime = 0;
  bool m_isDataInitFinish = false;
};

}  // namespace hueloom
