#pragma once

#include "framework/core/singleton.h"
#include "telemetry/reminders/notification_center.h"

namespace hueloom {

// Checks the notification permission at start-up, and on iOS schedules reminders once that question has been
// dealt with. Main thread only.
class PushManager : public Singleton<PushManager> {
 public:
  enum class CheckIsAllowNotificationState { WaitResult, Allow, NotAllow };
  using Schedule = std::vector<NotificationCenter::NotifInfo>;

  CheckIsAllowNotificationState GetCheckIsAllowNotificationState() const {
    return m_CheckIsAllowNotificationState;
  }
  static bool IsAlreadyRequestPushPermission();
  static void SetIsAlreadyRequestPushPermission(bool requested);

  // iOS only. Replaces the scheduled reminders, or keeps the list while the permission is open.
  void RegisterPush(const Schedule& list);
  bool ShouldRequestPushPermission() const;
  void RequestPushPermissionAndRegisterPush();

 private:
  void OnInit() override { CheckNotification(); }
  void CheckNotification();
  static void RegisterNotifications(const Schedule& list);

  Schedule m_NotifInfo;
  CheckIsAllowNotificationState m_CheckIsAllowNotificationState = CheckIsAllowNotificationState::WaitResult;
};

}  // namespace hueloom
