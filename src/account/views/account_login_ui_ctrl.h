#pragma once

#include <optional>

#include "account/login/player_login_proxy.h"
#include "app/events/game_response.h"
#include "framework/core/singleton.h"
#include "framework/util/date_time.h"

namespace hueloom {

struct AccountLoginStatusChangedArgs {
  enum class ChangeType { login = 0, logout = 1, logoutByForce = 2 };

  ChangeType changeType{};
  // After the change.
  bool isLogin = false;
  std::optional<PlayerLoginArgs> playerLoginArgs;
};

struct AccountSyncDataStatusChangedArgs {
  enum class SyncStatus { syncIng = 0, syncFinish = 1 };

  SyncStatus status{};
  bool success = false;
};

// Between the account views and the sign-in and sync: starts them, shows the busy mask and the toasts, and
// tells the views what has changed. Main thread only.
class AccountLoginUICtrl : public Singleton<AccountLoginUICtrl> {
 public:
  void LoginAccount(LoginType loginType);
  void LogoutAccount();
  // Unlike the sync at launch, this one ends in a toast.
  void SyncAccountData();

  static bool IsAccountLogined();
  static bool IsSyncIngData();
  // Of the last sign-in, even if that has ended.
  static LoginPlatformType GetLoginPlatformType();
  std::optional<DateTime> GetLastSyncDataTime() const { return m_LastSyncDataTime; }

  Event<AccountLoginStatusChangedArgs> onAccountLoginStatusChanged;
  Event<AccountSyncDataStatusChangedArgs> onAccountSyncDataStatusChanged;

 private:
  void OnInit() override;
  void UpdateLastSyncDataTime();
  void OnPlayerLogin(const PlayerLoginArgs& args);
  void OnForceLogout();
  void OnSyncFinish(const PlayerDataSyncFinishArgs& args);

  std::optional<DateTime> m_LastSyncDataTime;
  bool isActiveSyncData = false;
};

}  // namespace hueloom
