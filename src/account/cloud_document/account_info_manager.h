#pragma once

#include "account/cloud_document/account_document.h"
#include "bridge/bridge_records.h"
#include "framework/core/scene_singleton.h"

namespace hueloom {

// The older cloud save: one document a player in the platform's store, through the native bridge. The game
// itself syncs with ASDataSync. As with the bridge, a callback may never be called. Main thread only.
class AccountInfoManager : public SceneSingleton<AccountInfoManager> {
 public:
  using OnGameInfo = Callback<const AccountGameInfo&>;

  // A long document is read over several frames.
  void GetAccountGameInfo(OnGameInfo callback);
  void AddAccountGameInfoListener(OnGameInfo callback);
  void GetUserInfo(UserInfoCallback callback);

  void UpdateOrAddRegisterTimestamp(const std::string& timestamp, UpdateDataCallback callback);
  void UpdateOrAddActivityTimestamp(int day, UpdateDataCallback callback);
  void UpdateOrAddPicInfo(const AccountPicInfo& picture, UpdateDataCallback callback);
  void UpdateOrAddPicInfo(const std::vector<AccountPicInfo>& pictures, UpdateDataCallback callback);
  void UpdateOrAddLvInfo(const std::string& json);
  // Answered through `onBatchUpdateSyncResult`, on iOS only: Android's reply does not say which write it is
  // for.
  void UpdataOrAddBatchData(const AccountDataBatchCache& batch);
  // The cloud's document only; nothing local is deleted.
  void DeleteLoginedAccount(std::function<void(bool)> onFinish);

  // Kept only while `onUpdateSyncDate` is set.
  const std::string& GetLastUpdateDate() const { return mLastUpdateDate; }

  std::function<void(const std::string&)> onUpdateSyncDate;
  std::function<void(bool)> onBatchUpdateSyncResult;

 private:
  void OnInit() override;
  void WriteField(const AccountDataBatchCache& one, UpdateDataCallback callback);
  UpdateDataCallback ThenUpdateDate(UpdateDataCallback callback);
  void UpdateDate(const UpdateAccountResultInfo& result);
  static Routine Parse(std::shared_ptr<const Json> document, OnGameInfo callback);

  std::string mLastUpdateDate;
};

}  // namespace hueloom
