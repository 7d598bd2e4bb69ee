/*
 * Runs the full sync with the cloud and the smaller uploads between syncs. FetchAndSyncData
 * fetches, OnFetched merges through SyncAllData and uploads what is newer here, and Finish closes
 * the round and reports it. Each callback carries the sign-in record it was started for, and
 * IsServing drops it when the sync has ended or now serves another record. The single uploads
 * bypass this state and only log their outcome.
 */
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
  // The callback keeps only the pointer to the operation's name, so that must be a string literal,
  // as it is in the calls below.
  request.Send([operation](bool success) {
    // The placeholders are numbered: {1} is the operation, and {0} is the success flag, printed
    // twice.
    Log::Info("ASDataSync: {1}(): finish, success = {0}, result = {0}", success, operation);
  });
}

}  // namespace

bool ASDataSync::CanSyncData() const {
  // Records are compared by identity, so signing in again counts as a new sign-in even for the
  // same player, and may replace a running sync.
  return IsSignedIn() && (!m_IsSyncing || m_syncingFor != PJigsawDataHelper::GetLoginData());
}

void ASDataSync::FetchAndSyncData() {
  if (!CanSyncData()) return;
  // A sync whose sign-in ended before the cloud answered gives way to the new sign-in's, and has failed.
  if (m_IsSyncing) Finish(false);
  m_IsSyncing = true;
  // Set before the request goes out, as the callback is checked against it. Holding the record
  // also keeps its address from being reused by a later one.
  m_syncingFor = PJigsawDataHelper::GetLoginData();
  m_changed = {};
  StatisticsHelper_New::Send_Act_Signin(Step::sync_start, false);
  ASRequest_FetchAll::Send(Bind(this, [this, serving = m_syncingFor](const std::optional<ASData_All>& all) {
    if (IsServing(serving)) OnFetched(all, serving);
  }));
}

bool ASDataSync::IsServing(const std::shared_ptr<PlayerLoginData>& signIn) const {
  return m_IsSyncing && m_syncingFor == signIn;
}

void ASDataSync::OnFetched(const std::optional<ASData_All>& all,
                           const std::shared_ptr<PlayerLoginData>& serving) {
  // The player may have signed out meanwhile.
  if (!all || !IsSignedIn()) return Finish(false);
  m_IsFetchSuccess = true;
  const ASRequest_UpdateData upload = SyncAllData(*all, m_changed);
  // Nothing newer here means the merge alone completes the sync, with no second request.
  if (upload.isEmpty()) return Finish(true);
  // The cloud is up to date only once it has taken what is newer here.
  upload.Send(Bind(this, [this, serving](bool success) {
    Log::Info("ASDataSync: SyncAllData(): finish, success = {}", success);
    if (IsServing(serving)) Finish(success);
  }));
}

void ASDataSync::Finish(bool success) {
  // Cleared before the event is raised, so a listener already finds the sync over. The time of the
  // last sync moves only on success.
  m_IsSyncing = false;
  if (success) GlobalData::SetLastDataSyncTimestamp(std::to_string(GameUtil::GetCurrentTimestamp()));
  GameResponse::Data::onPlayerDataSyncFinish.Raise({success, m_changed});
  StatisticsHelper_New::Send_Act_Signin(Step::sync_end, success);
}

void ASDataSync::UploadMyPic(const DataHelper::MyPictures& pictures) {
  // Only this part is set; the others stay null and are left out of the body.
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
  // The part is null without a registration date, in which case Upload logs that and sends
  // nothing.
  if (IsSignedIn() && m_IsFetchSuccess)
    Upload("UploadUserInfo", {.userInfoData = Creator::CreateUserInfoData()});
}

}  // namespace hueloom
