/*
 * Turns the players' requests and the results of sign-in and sync into toasts, a busy mask and two
 * events for the views. Requests go out through PJigsawDataHelper and ASDataSync, and results come
 * back through the GameResponse events subscribed to at init. A successful sign-in starts a sync
 * at once. The flag isActiveSyncData links a sync requested here to its end, so that only such a
 * sync is reported by a toast.
 */
#include "account/views/account_login_ui_ctrl.h"

#include "account/sync/as_data_sync.h"
#include "app/state/global_data.h"
#include "framework/util/game_util.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "views/common/panel_common_tip_view.h"
#include "views/common/panel_loading_mask.h"

namespace hueloom {
namespace {

using ChangeType = AccountLoginStatusChangedArgs::ChangeType;
using SyncStatus = AccountSyncDataStatusChangedArgs::SyncStatus;

void Toast(const char* key) {
  Panel_CommonTipView::ShowView(key, 2);
}

}  // namespace

void AccountLoginUICtrl::OnInit() {
  UpdateLastSyncDataTime();
  GameResponse::Data::onPlayerLogin.Add(this, &AccountLoginUICtrl::OnPlayerLogin);
  GameResponse::Data::onPlayerForceLogoutByAS.Add(this, &AccountLoginUICtrl::OnForceLogout);
  GameResponse::Data::onPlayerDataSyncFinish.Add(this, &AccountLoginUICtrl::OnSyncFinish);
}

bool AccountLoginUICtrl::IsAccountLogined() {
  return PJigsawDataHelper::IsLoginValid();
}

bool AccountLoginUICtrl::IsSyncIngData() {
  return ASDataSync::Instance()->IsSyncing();
}

LoginPlatformType AccountLoginUICtrl::GetLoginPlatformType() {
  const std::shared_ptr<PlayerLoginData> login = PJigsawDataHelper::GetLoginData();
  return login ? login->platformType : LoginPlatformType::Unknown;
}

// If the stored timestamp does not convert, the previous value stays. Until one converts, the
// optional is empty and the views show no time.
void AccountLoginUICtrl::UpdateLastSyncDataTime() {
  DateTime time;
  if (GameUtil::TryGetDateTimeFromTimestamp(GlobalData::LastDataSyncTimestamp(), time))
    m_LastSyncDataTime = time;
}

void AccountLoginUICtrl::LoginAccount(LoginType loginType) {
  // The mask goes up before the sign-in starts, because OnPlayerLogin takes it down and must find
  // it there even if the answer is immediate.
  Panel_LoadingMask::ShowView(false, true, 5, 0, 0.6f, false, "Loading");
  PJigsawDataHelper::PlayerLogin(loginType);
}

void AccountLoginUICtrl::LogoutAccount() {
  PJigsawDataHelper::PlayerLogout();
  // The state is read after PlayerLogout, so listeners get the outcome and not the state before
  // it.
  onAccountLoginStatusChanged.Raise({ChangeType::logout, IsAccountLogined()});
}

void AccountLoginUICtrl::SyncAccountData() {
  if (!ASDataSync::Instance()->CanSyncData()) return;
  // Starting may first end the sync of an earlier sign-in, which is told as that one's.
  ASDataSync::Instance()->FetchAndSyncData();
  // If this were set before the call, the end of that earlier sync would use up the flag, and the
  // new sync would finish without a toast.
  isActiveSyncData = true;
  onAccountSyncDataStatusChanged.Raise({SyncStatus::syncIng, false});
}

void AccountLoginUICtrl::OnPlayerLogin(const PlayerLoginArgs& args) {
  Panel_LoadingMask::HideView();
  if (args.resultType == LoginResultType::Success) {
    // The sync is requested before the login event below, so views that redraw on that event can
    // already show it as running.
    SyncAccountData();
    Toast("Sign in successful");
  } else {
    // A result other than Success or Failed is told as "Canceled".
    Toast(args.resultType == LoginResultType::Failed ? "Failed to Sign in" : "Canceled");
  }
  // The arguments go along so that a listener can tell a failure from a cancellation, as isLogin
  // alone cannot.
  onAccountLoginStatusChanged.Raise({ChangeType::login, IsAccountLogined(), args});
}

void AccountLoginUICtrl::OnForceLogout() {
  // This answers a sync that the player asked for too: its end, which may come later, tells nothing over it.
  isActiveSyncData = false;
  Toast("You are signed in on another device. The current device has been signed out.");
  onAccountLoginStatusChanged.Raise({ChangeType::logoutByForce, IsAccountLogined()});
}

void AccountLoginUICtrl::OnSyncFinish(const PlayerDataSyncFinishArgs& args) {
  // The time is updated before the event is raised, because the views read it while handling that
  // event.
  if (args.isSuccess) UpdateLastSyncDataTime();
  // The exchange clears the flag on success and failure alike, so one request gives at most one
  // toast.
  if (std::exchange(isActiveSyncData, false)) Toast(args.isSuccess ? "Sync successful" : "Sync failed");
  onAccountSyncDataStatusChanged.Raise({SyncStatus::syncFinish, args.isSuccess});
}

}  // namespace hueloom
