#include "account/sync/as_data_sync.h"

#include "account/requests/as_request_data_creator.h"
#include "account/sync/cloud_merge.h"
#include "app/events/game_response.h"
#include "app/state/global_data.h"
#include "engine/core/log.h"
#include "framework/util/game_util.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom {
namespace {

using Creator = ASRequestDataCreator;
using Step = StatisticsHelper_New::Action_Act_Signin;

bool IsSignedIn() {
  return PJigsawDataHelper::IsLoginValid();
}

void Upload(const char* operation, const ASRequest_UpdateData& request) {
  if (request.isEmpty()) return Log::Info("ASDataSync: {}(): data is empty", operation);
  request.Send([operation](bool success) {
    Log::Info("ASDataSync: {1}(): finish, success = {0}, result = {0}", success, operation);
  });
}

}  // namespace

bool ASDataSync::CanSyncData() const {
  return IsSignedIn() && !m_IsSyncing;
}

void ASDataSync::FetchAndSyncData() {
  if (!CanSyncData()) return;
  m_IsSyncing = true;
  StatisticsHelper_New::Send_Act_Signin(Step::sync_start, false);
  ASRequest_FetchAll::Send(Bind(this, &ASDataSync::OnFetched));
}

void ASDataSync::OnFetched(const std::optional<ASData_All>& all) {
  // The player may have signed out meanwhile.
  if (!all || !IsSignedIn()) return Finish(false, {});
  m_IsFetchSuccess = true;
  ASChangedDataTypeInfo changed;
  const ASRequest_UpdateData upload = SyncAllData(*all, changed);
  if (upload.isEmpty()) return Finish(true, changed);
  // The cloud is up to date only once it has taken what is newer here.
  upload.Send(Bind(this, [this, changed](bool success) {
    Log::Info("ASDataSync: SyncAllData(): finish, success = {}", success);
    Finish(success, changed);
  }));
}

void ASDataSync::Finish(bool success, const ASChangedDataTypeInfo& changed) {
  m_IsSyncing = false;
  if (success) GlobalData::SetLastDataSyncTimestamp(std::to_string(GameUtil::GetCurrentTimestamp()));
  GameResponse::Data::onPlayerDataSyncFinish.Raise({success, changed});
  StatisticsHelper_New::Send_Act_Signin(Step::sync_end, success);
}

void ASDataSync::UploadMyPic(const DataHelper::MyPictures& pictures) {
  if (IsSignedIn()) Upload("UploadMyPic", {.myPicData = Creator::CreatePicData(pictures)});
}

void ASDataSync::UploadAchievement(const DataHelper::AchievementRecords& records) {
  if (IsSignedIn()) Upload("UploadAchievement", {.achievementData = Creator::CreateAchievementData(records)});
}

void ASDataSync::UploadInventory() {
  if (IsSignedIn() && m_IsFetchSuccess)
    Upload("UploadInventory", {.inventoryData = Creator::CreateInventoryData()});
}

void ASDataSync::UploadUserInfo() {
  if (IsSignedIn() && m_IsFetchSuccess)
    Upload("UploadUserInfo", {.userInfoData = Creator::CreateUserInfoData()});
}

}  // namespace hueloom
