/*
 * Keeps the player's achievement records, derives levels and open rewards from them, and loads,
 * saves and merges them. The saved list and the map by id share the same record objects, so an
 * edit shows in both, but adding or removing has to touch both. Progress enters through
 * ModifyAchievement, which announces new levels, or silently through SetAchievementData;
 * GetAchievementReward pays out one level at a time. The level reached is not stored but worked
 * out from the count and the table, so the table must be filled first.
 */
#include "rewards/achievements/achievement_proxy.h"

#include <algorithm>
#include <limits>

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/state/global_data.h"
#include "app/storage/path_define.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "framework/util/parse_helper.h"
#include "rewards/achievements/toast/achievement_pop_ctrl.h"
#include "rewards/wands/prop_types.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom {
namespace {

using Act = StatisticsHelper_New::Action_GetAchievement;

std::string SavePath() {
  return PathDefine::GetPlayerSavePath(AchievementProxy::fileKey);
}

// Stored and downloaded numbers may be anything.
int SaturatingSum(int64_t a, int64_t b) {
  // Added in 64 bits, so two large ints cannot overflow: 5 and -8 give 0, and the largest int plus
  // 1 stays the largest int.
  return static_cast<int>(std::clamp<int64_t>(a + b, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void AchievementProxy::Init() {
  // Comes before the subscriptions, because a counter without table rows ignores its changes.
  FillConfig();
  m_counting.Subscribe();
}

void AchievementProxy::Load() {
  LoadSaveData();
  // Set last: until then WriteToFile does nothing, so an early event cannot replace the stored
  // save with an empty one.
  m_IsDone = true;
}

void AchievementProxy::LoadSaveData() {
  // Both containers are emptied together, so that loading again does not leave old records in one
  // of them.
  m_saveData = AchievementSaveProxy();
  m_achievementInfo_dic.clear();
  const auto stored = LoadObjFromArchiveData<AchievementSaveProxy>({}, SavePath(), true);
  m_counting.needAdaptData = !stored;
  if (!stored) return;
  for (const auto& record : stored->infoList) AddRecord(record);
}

void AchievementProxy::WriteToFile() {
  if (m_IsDone) SaveObjToArchiveData(m_saveData, SavePath(), true);
}

void AchievementProxy::AddRecord(const std::shared_ptr<SubAchievementSaveProxy>& record) {
  if (!record) return;
  m_saveData.infoList.push_back(record);
  // For a repeated id the map keeps the first record, although the list takes both.
  m_achievementInfo_dic.emplace(record->id, record);
}

std::shared_ptr<SubAchievementSaveProxy> AchievementProxy::GetSaveDataById(int id) const {
  const auto found = m_achievementInfo_dic.find(id);
  return found == m_achievementInfo_dic.end() ? nullptr : found->second;
}

AchievementRecords AchievementProxy::GetSaveDatasByIdList(const std::vector<int>& ids) const {
  AchievementRecords records;
  for (const int id : ids) {
    // An id without a record is skipped, so the answer can be shorter than the list of ids.
    if (auto record = GetSaveDataById(id)) records.push_back(std::move(record));
  }
  return records;
}

SubAchievementSaveProxy* AchievementProxy::FindRecord(AchievementCategroy big, int small) const {
  // The pointer is borrowed from the map. It must not be kept across a load or a change that sets
  // the counter to 0, since both drop the record.
  return GetSaveDataById(GetIdByAchievementType(big, small)).get();
}

bool AchievementProxy::SetAchievementData(AchievementCategroy big, int small, int value) {
  const int id = GetIdByAchievementType(big, small);
  // Levels count from 1 and rows from 0, hence the -1. An achievement without rows is refused.
  const AchievementConfig* const lastLevel = GetConfig(id, GetTotalLevelByAchievement(big, small) - 1);
  if (!lastLevel) return false;

  const int oldValue = GetAchievementRecord(big, small);
  // The count stops at the need of the last level: with a last level at 100, a value of 250 is
  // stored as 100.
  const int newValue = std::clamp(value, 0, lastLevel->needCount);
  if (newValue == 0) {
    // Zero is stored as no record at all, and a missing record reads as 0. AddRecord lets no null
    // into the list, so its entries can be read unchecked.
    m_achievementInfo_dic.erase(id);
    std::erase_if(m_saveData.infoList, [id](const auto& record) { return record->id == id; });
  } else if (SubAchievementSaveProxy* const record = FindRecord(big, small)) {
    record->ChangeTotalFinisheRecord(newValue);
  } else {
    const auto created = std::make_shared<SubAchievementSaveProxy>();
    created->id = id;
    created->ChangeTotalFinisheRecord(newValue);
    AddRecord(created);
  }
  return oldValue != newValue;
}

void AchievementProxy::ModifyAchievement(AchievementCategroy big, int small, int addValue) {
  if (addValue == 0) return;
  // Has to be read before the change, as the levels to announce are those between the two
  // readings.
  const int before = GetAchievementLevelWithPlayerData(big, small);
  SetAchievementData(big, small, SaturatingSum(GetAchievementRecord(big, small), addValue));
  // Before the data is ready the change is kept but not announced. The same goes when no reached
  // level is waiting to be claimed.
  if (!GlobalData::dataInitFinished || GetAchievementHaveRewardToGet(big, small) == 0) return;

  const int after = GetAchievementLevelWithPlayerData(big, small);
  // With levels at 10, 50 and 100, adding 45 to a record of 8 gives 53 and announces levels 1 and
  // 2. After a decrease the loop does not run.
  for (int level = before + 1; level <= after; ++level) {
    if (auto* const toasts = AchievementPopCtrl::Instance()) toasts->PopAndCheck(big, small, level);
    // The level is at most the number of rows reached, so its row exists.
    const AchievementConfig& row = *GetConfig(GetIdByAchievementType(big, small), level - 1);
    StatisticsHelper_New::Send_Get_Achievement(Act::get_achievement, row.titleKey, row.needCount);
  }
}

int AchievementProxy::GetAchievementRecord(AchievementCategroy big, int small) const {
  const SubAchievementSaveProxy* const record = FindRecord(big, small);
  return record ? std::max(record->totalFinishedRecord, 0) : 0;
}

DateTime AchievementProxy::GetDateTime(AchievementCategroy big, int small) const {
  if (GetAchievementRecord(big, small) == 0) return DateTime::MinValue();
  // A count above 0 means that the record exists. A date that cannot be parsed reads as the
  // earliest one, like a missing record.
  return ParseHelper::ParseStringToDateTime(FindRecord(big, small)->date, DateTime::MinValue());
}

int AchievementProxy::GetAchievementLevelWithPlayerData(AchievementCategroy big, int small) const {
  return GetAchievementLevelWithDlyData(GetIdByAchievementType(big, small), GetAchievementRecord(big, small));
}

int AchievementProxy::GetAchievementLevelWithDlyData(int id, int count) const {
  const auto rows = m_totalConfigDic.find(id);
  // While the player has no records at all no level is reached, not even one that needs 0.
  if (rows == m_totalConfigDic.end() || m_achievementInfo_dic.empty()) return 0;
  const auto isReached = [count](const AchievementConfig& row) { return row.needCount <= count; };
  // Counting the reached rows gives the level: needs of 10, 50 and 100 with a count of 53 give 2.
  return static_cast<int>(std::ranges::count_if(rows->second, isReached));
}

bool AchievementProxy::ThisAchievementIsNotAllFinished(AchievementCategroy big, int small) const {
  return GetAchievementLevelWithPlayerData(big, small) < GetTotalLevelByAchievement(big, small);
}

std::string AchievementProxy::GetAchievementRecordDate(AchievementCategroy big, int small, int level) const {
  const SubAchievementSaveProxy* const record = FindRecord(big, small);
  if (!record || level < 1 || level > std::ssize(record->recordDateList)) return {};
  return record->recordDateList[static_cast<size_t>(level - 1)];
}

int AchievementProxy::GetAchievementHaveGotIndex(AchievementCategroy big, int small) const {
  const SubAchievementSaveProxy* const record = FindRecord(big, small);
  // A save may claim more levels than the table now has: 7 stored against 5 rows reads as 5.
  return record ? std::clamp(record->haveGotIndex, 0, GetTotalLevelByAchievement(big, small)) : 0;
}

int AchievementProxy::GetAchievementHaveRewardToGet(AchievementCategroy big, int small) const {
  // A count can fall below levels that are already claimed, and the difference must not turn
  // negative.
  return std::max(GetAchievementLevelWithPlayerData(big, small) - GetAchievementHaveGotIndex(big, small), 0);
}

int AchievementProxy::CheckAllAchievementHaveRewardToGet() const {
  int waiting = 0;
  for (const auto& [id, rows] : m_totalConfigDic) {
    const auto [big, small] = GetAchievementTypeById(id);
    waiting += GetAchievementHaveRewardToGet(big, small);
  }
  return waiting;
}

int AchievementProxy::GetCanClaimAchievementLevel_Min(AchievementCategroy big, int small) const {
  // Levels are claimed from the lowest up; 0 says that there is nothing to claim.
  return GetAchievementHaveRewardToGet(big, small) > 0 ? GetAchievementHaveGotIndex(big, small) + 1 : 0;
}

bool AchievementProxy::GetAchievementReward(AchievementCategroy big, int small) {
  const int id = GetIdByAchievementType(big, small);
  // With nothing to claim the row index is -1, for which no row is expected. With level 3 reached
  // and level 1 claimed, this picks the row of level 2.
  const AchievementConfig* const row = GetConfig(id, GetCanClaimAchievementLevel_Min(big, small) - 1);
  if (!row) return false;

  // The wands are saved first: a kill between the two files must not cost the player the reward.
  DataHelper::AddPropCount(PropType::Wand, row->rewardHint, PropChangedReason::Achievement, true, true);
  SetAchievementData_GotIndex(big, small, row->level);
  // Called after the index has moved, so that the record passed on already carries the claim.
  DataHelper::OnAchievementDataChanged_ASD(GetSaveDatasByIdList({id}));
  StatisticsHelper_New::Send_Get_Achievement(Act::claim_reward, row->titleKey, row->needCount);
  WriteToFile();
  return true;
}

void AchievementProxy::SetAchievementData_GotIndex(AchievementCategroy big, int small, int value) {
  if (SubAchievementSaveProxy* const record = FindRecord(big, small)) {
    record->haveGotIndex = value;
  } else {
    Log::Error("领取成就时未能找到成就记录");
  }
  GameResponse::Data::onAchievementDataChanged.Raise({});
}

void AchievementProxy::MergeAchievementData_ASD(const AchievementRecords& cloudRecords,
                                                bool& isLocalDataChanged,
                                                AchievementRecords& needUploadDatas) {
  // Read now, since taking over cloud records fills the list.
  const bool wasEmpty = m_saveData.infoList.empty();
  AchievementRecords take;
  AchievementRecords upload;
  for (const auto& cloud : cloudRecords) {
    if (!cloud) continue;
    const auto local = GetSaveDataById(cloud->id);
    // The higher CompareValue wins: cloud 30 against local 20 is taken, 20 against 30 is uploaded,
    // and equal values do neither. This pass only sorts, so every comparison sees the local
    // records unchanged.
    if (!local || cloud->CompareValue() > local->CompareValue()) {
      take.push_back(cloud);
    } else if (local->CompareValue() > cloud->CompareValue()) {
      upload.push_back(local);
    }
  }
  for (const auto& local : m_saveData.infoList) {
    const auto isSame = [&local](const auto& cloud) { return cloud && cloud->id == local->id; };
    // A record that the cloud lacks is uploaded as well.
    if (std::ranges::none_of(cloudRecords, isSame)) upload.push_back(local);
  }

  for (const auto& cloud : take) {
    // Looked up again, because an earlier entry with the same id may have been added by this loop;
    // the second one then merges into it.
    if (const auto local = GetSaveDataById(cloud->id)) {
      local->MergeAttribute(*cloud);
    } else {
      AddRecord(cloud);
    }
  }
  // Also true when there are only uploads, or when there was no local record to begin with.
  // Nothing is saved here.
  isLocalDataChanged = wasEmpty || !take.empty() || !upload.empty();
  needUploadDatas = std::move(upload);
}

}  // namespace hueloom
