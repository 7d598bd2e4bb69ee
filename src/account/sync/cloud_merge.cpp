#include "account/sync/cloud_merge.h"

#include <map>

#include "account/requests/as_request_data_creator.h"
#include "account/requests/as_util.h"
#include "app/state/global_data.h"
#include "framework/util/game_util.h"
#include "jigsaw/data/my_pictures_from_records.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_player_data_proxy.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "rewards/wands/user_prop_data_proxy.h"

namespace hueloom {
namespace {

// Less than this does not count as started.
constexpr float kStartedProgress = 0.01f;

PJigsawPlayerDataProxy& Player() {
  return *PJigsawDataManager::Instance()->playerDataProxy();
}

bool ShouldTake(const ASData_Pic& cloud) {
  if (Player().IsPicDeleted(cloud.picNameID)) return false;
  const auto local = Player().GetMyPic(cloud.picNameID);
  const float progress = local ? local->jigsawProgress : 0;
  return progress <= 0 || (progress < kStartedProgress && progress < cloud.data.jigsawProgress);
}

// These four answer what is newer here.
MyPJigsawPictures SyncPics(const std::vector<ASData_Pic>& cloudPictures, ASChangedDataTypeInfo& changed) {
  std::map<std::string, float> cloudProgress;
  for (const ASData_Pic& cloud : cloudPictures) cloudProgress[cloud.picNameID] = cloud.data.jigsawProgress;
  MyPJigsawPictures newer = Player().GetAllMyJigsawPic(true);
  std::erase_if(newer,
                [&](const auto& local) { return local->jigsawProgress <= cloudProgress[local->picNameID]; });

  MyPJigsawPictures taken;
  for (const ASData_Pic& cloud : cloudPictures) {
    if (!ShouldTake(cloud)) continue;
    const std::vector<int> pieces = ASUtil::StrToPicProgressRecord(cloud.recordData);
    // Pieces that do not read, or are of another cut of the picture: its board would start afresh under the
    // cloud's progress.
    const bool unread = pieces.empty() && cloud.data.jigsawProgress > 0 && !cloud.data.isFinished;
    if (unread || !PiecesFitPuzzle(cloud.picNameID, pieces, cloud.data.cut)) continue;
    const PJigsawRecordData record{
        .picNameID = cloud.picNameID, .finishedTiles = pieces, .cut = cloud.data.cut};
    // An entry without its pieces would count as started, and no later sync would bring them.
    if (!pieces.empty() && !PJigsawUtil::SaveRecordData(record)) continue;
    taken.push_back(std::make_shared<MyPJigsawPicture>(MyPJigsawPicture{
        cloud.picNameID, cloud.data.jigsawProgress, cloud.data.isFinished, cloud.data.timestamp}));
  }
  if (!taken.empty()) {
    Player().AddMyPicByASSync(taken);
    // At once, as their records are already written: after a kill the records alone would list them again,
    // with the times of their files and none finished, and no later sync would take them.
    Player().WriteToFile();
    changed.MarkDataChanged(ASChangedDataType::Picture);
  }
  return newer;
}

DataHelper::AchievementRecords SyncAchievement(const std::vector<ASData_Achievement>& cloudRecords,
                                               ASChangedDataTypeInfo& changed) {
  DataHelper::AchievementRecords records;
  for (const ASData_Achievement& cloud : cloudRecords) records.push_back(cloud.data);
  bool isLocalDataChanged = false;
  DataHelper::AchievementRecords newer;
  DataHelper::MergeAchievementData_ASD(records, isLocalDataChanged, newer);
  if (isLocalDataChanged) changed.MarkDataChanged(ASChangedDataType::Achievement);
  return newer;
}

bool SyncUserInfo(const std::optional<ASData_UserInfo>& cloud, ASChangedDataTypeInfo& changed) {
  if (!cloud) return true;
  bool needUpload = cloud->register_date <= 0;
  const auto larger = [&](int local, int remote) {
    if (local < remote) changed.MarkDataChanged(ASChangedDataType::UserInfo);
    needUpload |= remote < local;
    return std::max(local, remote);
  };
  GlobalData::SetActiveDayCount(larger(GlobalData::activeDayCount(), cloud->active_day));

  if (cloud->register_date > 0) {
    const DateTime registered = GameUtil::GetDateTimeFromTimestamp(cloud->register_date);
    if (GlobalData::TryGetRegisterDateTime() != registered) {
      GlobalData::SetRegisterDateTime(registered);
      changed.MarkDataChanged(ASChangedDataType::UserInfo);
    }
  }

  const UserPropertyInfo counts = Player().GetUserPropertyInfo().value_or(UserPropertyInfo());
  Player().SetUserPropertyInfo({larger(counts.convertCount_total, cloud->convert_count_total),
                                larger(counts.useWandCount_total, cloud->use_wand_count_total)});
  Player().launchSecond_total = larger(Player().launchSecond_total, cloud->launch_second_total);
  return needUpload;
}

bool SyncInventory(const std::optional<ASData_Inventory>& cloud, ASChangedDataTypeInfo& changed) {
  if (!cloud) return true;
  const std::int64_t localTime =
      GameUtil::GetTimestampFromDateTime(DataHelper::GetPropInfo(PropType::Wand).dt);
  // A count that never changed while signed in bears the first day of year 1, which differs by time zone.
  if (cloud->hint_lastTime <= std::max<std::int64_t>(localTime, 0)) return localTime > cloud->hint_lastTime;

  DataHelper::SetProp_ASD(PropType::Wand,
                          {cloud->hint, GameUtil::GetDateTimeFromTimestamp(cloud->hint_lastTime)});
  UserPropDataProxy::Current()->WriteToFile();
  changed.MarkDataChanged(ASChangedDataType::Inventory);
  return false;
}

}  // namespace

ASRequest_UpdateData SyncAllData(const ASData_All& all, ASChangedDataTypeInfo& changed) {
  using Creator = ASRequestDataCreator;
  ASRequest_UpdateData upload;
  upload.myPicData = Creator::CreatePicData(SyncPics(all.picDatas, changed));
  upload.achievementData = Creator::CreateAchievementData(SyncAchievement(all.achievementDatas, changed));
  if (SyncUserInfo(all.userInfo, changed)) upload.userInfoData = Creator::CreateUserInfoData();
  if (SyncInventory(all.inventory, changed)) upload.inventoryData = Creator::CreateInventoryData();
  return upload;
}

}  // namespace hueloom
