/*
 * Reads and writes the player's document in the cloud store through SDKManager. Documents, whether
 * fetched or pushed by the listener, go through Parse, which spreads long picture lists over
 * several frames before it calls back. Writes of a single field go through WriteField, and lists
 * of pictures go out as one batch; both report to their own callback and then to UpdateDate.
 * Batches from UpdataOrAddBatchData carry a tag instead, and OnInit's handler picks up their
 * results, so OnInit has to run before such a batch is sent.
 */
#include "account/cloud_document/account_info_manager.h"

#include "account/login/player_login_proxy.h"
#include "app/clock/time_center.h"
#include "app/data/data_helper.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

constexpr char kBatch[] = "batch";
constexpr std::size_t kPicturesAFrame = 50;

SDKManager* Bridge() {
  return SDKManager::Instance();
}

}  // namespace

void AccountInfoManager::OnInit() {
  Bridge()->onUpdateOrAddDataGlobalCallback.Add(this, [this](const UpdateAccountResultInfo& result) {
    // The callback is global and hears of other writes too; the tag singles out the batches sent
    // by UpdataOrAddBatchData.
    if (result.customData != kBatch) return;
    UpdateDate(result);
    if (onBatchUpdateSyncResult) onBatchUpdateSyncResult(result.Result == AccountResultType::Success);
  });
}

// Takes its arguments by value because it outlives the call that starts it: the shared pointer
// keeps the document, and the pictures pointer into it, valid across the waits.
Routine AccountInfoManager::Parse(std::shared_ptr<const Json> document, OnGameInfo callback) {
  AccountGameInfo info;
  const Json* const pictures = JsonFind(*document, AccountDocument::PicListNameKey);
  if (pictures && pictures->is_object()) {
    for (const auto& entry : pictures->get_object()) {
      const std::string time = AccountDocument::TimeOfPicture(entry.value());
      // Pictures without a time are left out and do not count towards the wait below.
      if (time.empty()) continue;
      info.PicList.push_back({std::string(entry.key()), time});
      // Waits after the 1st, 51st, 101st picture and so on, so 120 pictures take three waits. With
      // no dated picture there is no wait, and the callback runs straight away.
      if (info.PicList.size() % kPicturesAFrame == 1) co_await NextFrame{};
    }
  }
  AccountDocument::ReadFields(*document, info);
  callback(info);
}

void AccountInfoManager::GetAccountGameInfo(OnGameInfo callback) {
  Bridge()->GetStoreData(
      kUserCollection, "",
      Bind(this, [this, callback = std::move(callback)](const GetAccountResultInfo& result) {
        // A failed fetch, or one without data, is dropped here and the callback is never called.
        if (result.Result == AccountResultType::Success && result.Data)
          StartRoutine(Parse(result.Data, callback));
      }));
}

void AccountInfoManager::AddAccountGameInfoListener(OnGameInfo callback) {
  Bridge()->AddDocumentListener(
      kUserCollection, Bind(this, [this, callback = std::move(callback)](const AccountDocPushInfo& push) {
        // Every push that has data starts a parse of its own, so the callback can run many times.
        if (push.Data) StartRoutine(Parse(push.Data, callback));
      }));
}

void AccountInfoManager::GetUserInfo(UserInfoCallback callback) {
  Bridge()->GetUserInfo(std::move(callback));
}

void AccountInfoManager::UpdateOrAddRegisterTimestamp(const std::string& timestamp,
                                                      UpdateDataCallback callback) {
  WriteField(AccountDataBatchCache().AddRegisterTimestamp(timestamp), std::move(callback));
}

void AccountInfoManager::UpdateOrAddActivityTimestamp(int day, UpdateDataCallback callback) {
  WriteField(AccountDataBatchCache().AddActivityTimestamp(day), std::move(callback));
}

void AccountInfoManager::UpdateOrAddPicInfo(const AccountPicInfo& picture, UpdateDataCallback callback) {
  WriteField(AccountDataBatchCache().AddPicInfo({picture}), std::move(callback));
}

void AccountInfoManager::UpdateOrAddLvInfo(const std::string& json) {
  WriteField(AccountDataBatchCache().AddLvInfo(json), {});
}

void AccountInfoManager::UpdateOrAddPicInfo(const std::vector<AccountPicInfo>& pictures,
                                            UpdateDataCallback callback) {
  // The answer comes back through the callback given here, not through OnInit's handler, which
  // takes only results tagged kBatch.
  Bridge()->UpdateOrAddBatchData(kUserCollection,
                                 ToJsonText(AccountDataBatchCache().AddPicInfo(pictures).GetData()), "",
                                 ThenUpdateDate(std::move(callback)));
}

void AccountInfoManager::UpdataOrAddBatchData(const AccountDataBatchCache& batch) {
  Bridge()->UpdateOrAddBatchData(kUserCollection, ToJsonText(batch.GetData()), kBatch, {});
}

void AccountInfoManager::DeleteLoginedAccount(std::function<void(bool)> onFinish) {
  Bridge()->DeleteStoreData(kUserCollection,
                            [onFinish = std::move(onFinish)](const DeleteAccountResultInfo& result) {
                              // Local data goes only once the store has confirmed its own
                              // deletion, so a failed request leaves the player's progress on the
                              // device. onFinish hears of either outcome, after the local
                              // deletion.
                              if (result.success) DataHelper::DeletePlayerData();
                              if (onFinish) onFinish(result.success);
                            });
}

void AccountInfoManager::WriteField(const AccountDataBatchCache& one, UpdateDataCallback callback) {
  // Sends the first field alone, so the batch must hold exactly one.
  const AccountBatchDataInfo& field = one.GetData().front();
  Bridge()->UpdateOrAddData(kUserCollection, field.key, field.value, field.valueIsJsonStr, "",
                            ThenUpdateDate(std::move(callback)));
}

UpdateDataCallback AccountInfoManager::ThenUpdateDate(UpdateDataCallback callback) {
  return Bind(this, [this, callback = std::move(callback)](const UpdateAccountResultInfo& result) {
    // The caller gets the result first, success or failure; UpdateDate then ignores the failures.
    callback(result);
    UpdateDate(result);
  });
}

void AccountInfoManager::UpdateDate(const UpdateAccountResultInfo& result) {
  // With nobody listening for the date, mLastUpdateDate keeps its earlier value even after a
  // successful write.
  if (result.Result != AccountResultType::Success || !onUpdateSyncDate) return;
  // The date is TimeCenter's at the moment the answer arrives, not one taken from the store's
  // result.
  mLastUpdateDate = TimeCenter::Instance()->TimeValue().ToString();
  onUpdateSyncDate(mLastUpdateDate);
  Log::Info("Update data success: {}", mLastUpdateDate);
}

}  // namespace hueloom
