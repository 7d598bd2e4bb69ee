// The part of DataHelper that faces the achievements.

#include "app/data/data_helper.h"
#include "app/startup/data_manager.h"
#include "rewards/achievements/achievement_proxy.h"

namespace hueloom {
namespace {

// Hands out a reference without a null check, so the achievement proxy has to exist before any
// forwarder that uses this runs.
AchievementProxy& Achievements() {
  return *DataManager::Instance()->achievementProxy();
}

}  // namespace

// Tests for the manager without creating it, so this total can be asked for during start-up and is
// then 0. The forwarders below that use Achievements() have no such test.
int DataHelper::CheckAllAchievementHaveRewardToGet() {
  return DataManager::InstanceNotAutoCreate() ? Achievements().CheckAllAchievementHaveRewardToGet() : 0;
}

int DataHelper::GetAchievementHaveRewardToGet(AchievementCategroy bigCategory, int smallCategory) {
  return Achievements().GetAchievementHaveRewardToGet(bigCategory, smallCategory);
}

bool DataHelper::GetAchievementReward(AchievementCategroy bigCategory, int smallCategory) {
  return Achievements().GetAchievementReward(bigCategory, smallCategory);
}

int DataHelper::GetCanClaimAchievementLevel_Min(AchievementCategroy bigCategory, int smallCategory) {
  return Achievements().GetCanClaimAchievementLevel_Min(bigCategory, smallCategory);
}

int DataHelper::GetAchievementHaveGotIndex(AchievementCategroy bigCategory, int smallCategory) {
  return Achievements().GetAchievementHaveGotIndex(bigCategory, smallCategory);
}

bool DataHelper::ThisAchievementIsNotAllFinished(AchievementCategroy bigCategory, int smallCategory) {
  return Achievements().ThisAchievementIsNotAllFinished(bigCategory, smallCategory);
}

int DataHelper::GetTotalLevelByAchievement(AchievementCategroy bigCategory, int smallCategory) {
  return Achievements().GetTotalLevelByAchievement(bigCategory, smallCategory);
}

int DataHelper::GetAchievementRecord(AchievementCategroy bigCategory, int smallCategory) {
  return Achievements().GetAchievementRecord(bigCategory, smallCategory);
}

const AchievementConfig* DataHelper::GetAchievementConfig(AchievementCategroy bigCategory, int smallCategory,
                                                          int level) {
  // The proxy is asked by id and by an index from 0, while callers give a category pair and a
  // level from 1: level 1 becomes index 0 and level 3 becomes index 2. Level 0 would ask for index
  // -1, so pass 1 or more.
  return Achievements().GetConfig(GetIdByAchievementType(bigCategory, smallCategory), level - 1);
}

// Goes straight to the static table and not through Achievements(). GetAchievementConfig relies on
// this id to find its row.
int DataHelper::GetIdByAchievementType(AchievementCategroy bigCategory, int smallCategory) {
  return AchievementTable::GetIdByAchievementType(bigCategory, smallCategory);
}

int DataHelper::GetAchievementSpriteID(AchievementCategroy bigCategory, int smallCategory) {
  return AchievementTable::GetAchievementSpriteID(bigCategory, smallCategory);
}

AchievementResult DataHelper::GetAchievementTypeById(int id) {
  return AchievementTable::GetAchievementTypeById(id);
}

std::vector<int> DataHelper::GetCategoryList(AchievementCategroy bigCategory) {
  return Achievements().GetCategoryList(bigCategory);
}

// Takes the id, not the category pair; a caller that has only the pair gets the id from
// GetIdByAchievementType.
int DataHelper::GetAchievementLevelWithDlyData(int id, int finishedCount) {
  return Achievements().GetAchievementLevelWithDlyData(id, finishedCount);
}

std::string DataHelper::GetAchievementRecordDate(AchievementCategroy bigCategory, int smallCategory,
                                                 int level) {
  // The level is passed on as given, without the subtraction that GetAchievementConfig makes.
  return Achievements().GetAchievementRecordDate(bigCategory, smallCategory, level);
}

AchievementRecords DataHelper::GetSaveDataByIdList(const std::vector<int>& ids) {
  return Achievements().GetSaveDatasByIdList(ids);
}

void DataHelper::CorrectDataByLocalPicData() {
  Achievements().CorrectDataByLocalPicData();
}

// A null record is worth 0, so it compares equal to a record whose own value is 0.
float DataHelper::GetAchievementValue_ASD(const SubAchievementSaveProxy* proxy) {
  return proxy ? proxy->CompareValue() : 0;
}

// The outcome comes back through the two references, so the caller must keep both alive for the
// call and read them afterwards.
void DataHelper::MergeAchievementData_ASD(const AchievementRecords& datas, bool& isLocalDataChanged,
                                          AchievementRecords& needUploadDatas) {
  Achievements().MergeAchievementData_ASD(datas, isLocalDataChanged, needUploadDatas);
}

}  // namespace hueloom
