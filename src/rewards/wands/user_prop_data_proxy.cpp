/*
 * Owns the wand record and the rules for gaining and spending: the daily reward, the free wand,
 * and the bank of videos that refills with time. `Load` must run before the rest has any effect,
 * as the methods do nothing or answer empty values without a record. Gains and spends by the
 * player go through `AddPropCount`, which checks the range, changes the record and then tells
 * listeners, statistics and the reward window. Counts from the cloud or the remote configuration
 * bypass it and so send no tool event.
 */
#include "rewards/wands/user_prop_data_proxy.h"

#include <algorithm>
#include <limits>

#include "app/clock/time_manager.h"
#include "app/config/server_config_helper.h"
#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/events/ui_bridge.h"
#include "app/startup/data_manager.h"
#include "app/state/global_data.h"
#include "app/storage/path_define.h"
#include "engine/codec/json.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "telemetry/statistics_helper_new.h"
#include "views/popups/pop_ui_task_mananger.h"

namespace hueloom {
namespace {

constexpr char kPrefKey[] = "__UserPropSaveData";
constexpr int kInitialWandCount = 3;

std::string SavePath() {
  return PathDefine::GetPlayerSavePath("prop");
}

// The device's clock is not trusted with gifts.
bool IsNewDaySince(DateTime date) {
  // Compares calendar days, not spans of 24 hours: a gift taken at 23:59 is due again at 00:00.
  // Without network time the answer is false.
  return TimeManager::Instance()->IsNetTime() && DataHelper::GetTime().date() > date.date();
}

void SendToolEvent(PropType type, PropChangedReason reason, int remaining) {
  using Act = StatisticsHelper_New::Action_Act_Tools;
  using Source = StatisticsHelper_New::Source_Act_Tools;
  static constexpr struct {
    PropChangedReason reason;
    Act action;
    Source source;
  } kEvents[] = {
      {PropChangedReason::Use, Act::use, Source::free},
      {PropChangedReason::WatchVideo, Act::get, Source::rewarded_ad},
      {PropChangedReason::PopReward, Act::get, Source::pop_up_ad},
      {PropChangedReason::DailyWandsReward, Act::get, Source::daily},
      {PropChangedReason::ShopDailyFreeGift, Act::get, Source::free},
      {PropChangedReason::ShopWatchVideo, Act::get, Source::rewarded_ad},
  };
  // A reason that is not in the table, such as Editor or Achievement, sends nothing.
  for (const auto& event : kEvents) {
    if (event.reason == reason) {
      StatisticsHelper_New::Send_Act_Tools(event.action, type, remaining, event.source);
    }
  }
}

}  // namespace

UserPropDataProxy* UserPropDataProxy::Current() {
  // Does not create the manager, so the answer is null before it exists, and callers must check
  // for that.
  const DataManager* const manager = DataManager::InstanceNotAutoCreate();
  return manager ? manager->userPropDataProxy() : nullptr;
}

void UserPropDataProxy::Init() {
  GameResponse::Common::onDataInitFinish.Add(this, &UserPropDataProxy::CheckDailyReward);
  GameResponse::Common::onUpdateNetTime.Add(this, &UserPropDataProxy::OnUpdateNetTime);
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &UserPropDataProxy::OnRefreshNetGlobalConfig);
}

void UserPropDataProxy::Load() {
  m_saveData = LoadObjFromArchiveData<PropSaveData>(kPrefKey, SavePath(), true);
  // A player without a record starts with a full bank and a provisional wand count, which the flag
  // lets the remote configuration replace later.
  if (!m_saveData) {
    m_saveData = std::make_shared<PropSaveData>();
    m_saveData->wandCount = kInitialWandCount;
    m_saveData->adToWandCount = ServerConfigHelper::MaxAdToWand();
    m_isCanModifyWandCount = true;
    SetDataVersion(DefineVersion());
  }
  // Raises an unset or very old date to the Unix epoch and leaves later ones alone.
  m_saveData->wandLastChangeDate = std::max(m_saveData->wandLastChangeDate, DateTime::UnixEpoch());
  CheckVersion();
  m_IsDone = true;
}

void UserPropDataProxy::SaveData() {
  if (m_saveData) SaveObjToArchiveData(*m_saveData, kPrefKey, SavePath(), true, true);
}

bool UserPropDataProxy::AddPropCount(PropType type, int count, PropChangedReason reason,
                                     bool autoOpenRewardWindow, bool saveImmediately) {
  if (!m_saveData || count == 0) return false;
  const int oldCount = m_saveData->GetPropCount(type);
  // Added in 64 bits, so that a sum beyond the range of int is seen instead of overflowing.
  // Spending 3 with 2 in hand gives -1 and is refused before anything has changed.
  const int64_t wanted = int64_t{oldCount} + count;
  if (wanted < 0 || wanted > std::numeric_limits<int>::max()) return false;

  if (type == PropType::Wand) MarkWandCountSolid();
  const int newCount = m_saveData->AddPropCount(type, count, false, PJigsawDataHelper::IsLoginValid());
  GameResponse::Data::onPropCountChanged.Raise({oldCount, newCount, type, reason});
  SendToolEvent(type, reason, newCount);

  // A spend must show at once, so the shown count is synced. A gain leaves it behind on purpose,
  // for the reward window to catch up as its wands land.
  if (count < 0) {
    GameResponse::Data::onSyncShowProxy.Raise({});
  } else if (autoOpenRewardWindow) {
    UIBridge::onRequestOpenRewardWindow.Raise({reason});
  }
  if (saveImmediately) SaveData();
  return true;
}

int UserPropDataProxy::GetPropCount(PropType type) const {
  return m_saveData ? m_saveData->GetPropCount(type) : 0;
}

PropInfo UserPropDataProxy::GetPropInfo(PropType type) const {
  if (!m_saveData || type != PropType::Wand) return {};
  return {m_saveData->wandCount, m_saveData->wandLastChangeDate};
}

// Takes over a count together with its own date instead of stamping the present time. A negative
// count becomes 0. It neither raises an event nor saves.
void UserPropDataProxy::SetProp_ASD(PropType type, int count, DateTime dt) {
  if (!m_saveData) return;
  if (type == PropType::Wand) {
    m_saveData->wandCount = std::max(count, 0);
    m_saveData->wandLastChangeDate = dt;
  }
  MarkWandCountSolid();
}

void UserPropDataProxy::OnRefreshNetGlobalConfig() {
  if (!m_saveData) return;
  if (m_isCanModifyWandCount) {
    // Turned into a difference because the record only adds: with 5 configured and 3 stored, it
    // adds 2. The flags skip the upload and leave the change date alone, since the player did
    // nothing.
    const int difference = ServerConfigHelper::GetWandCountConfig() - m_saveData->wandCount;
    m_saveData->AddPropCount(PropType::Wand, difference, true, false);
    MarkWandCountSolid();
    // Before the data is ready no event is needed, because the shown count syncs itself when
    // `onDataInitFinish` comes.
    if (GlobalData::dataInitFinished) GameResponse::Data::onSyncShowProxy.Raise({});
  }
  // The bank may have shrunk.
  ChangeAdToWandCount(m_saveData->adToWandCount, true);
}

void UserPropDataProxy::OnUpdateNetTime() {
  // A check made before network time arrived found nothing due, so it is repeated here.
  CheckDailyReward();
  GameResponse::Data::onFreeWandStatusChanged.Raise({});
}

bool UserPropDataProxy::HaveFreeWand() const {
  return m_saveData && IsNewDaySince(m_saveData->freeWandDate);
}

bool UserPropDataProxy::GetFreeWand() {
  if (!HaveFreeWand()) return false;
  // The date goes in before the wand, so that a listener to the count change that asks
  // `HaveFreeWand` already gets false.
  m_saveData->freeWandDate = DataHelper::GetTime();
  AddPropCount(PropType::Wand, 1, PropChangedReason::ShopDailyFreeGift, true, false);
  GameResponse::Data::onFreeWandStatusChanged.Raise({});
  return true;
}

bool UserPropDataProxy::IsDailyRewardDue() const {
  return m_saveData && IsNewDaySince(m_saveData->lastRefreshDate);
}

void UserPropDataProxy::CheckDailyReward() {
  if (IsDailyRewardDue()) TrySpawnDailyReward(true);
}

void UserPropDataProxy::TrySpawnDailyReward(bool insertPopList) {
  // The direct way grants at once and opens no window; the queued way waits for its turn on the
  // main scene and opens one.
  if (!insertPopList) return GrantDailyReward(false);
  const auto grant = [this](const Action& finish) {
    GrantDailyReward(true);
    finish();
  };
  PopUITaskMananger::Instance()->AddAction(PopWindowScene::Main, Bind(this, grant), 0);
}

void UserPropDataProxy::GrantDailyReward(bool openRewardWindow) {
  // Asked again, because two grants may have been queued on one day.
  if (!IsDailyRewardDue()) return;
  // Marks the day as served before the wands are added, so that a check made by a listener during
  // the grant cannot grant again.
  m_saveData->lastRefreshDate = DataHelper::GetTime();
  AddPropCount(PropType::Wand, kDailyWandCount, PropChangedReason::DailyWandsReward, openRewardWindow, false);
}

int UserPropDataProxy::GetWatchAdToGetWandCount() const {
  return m_saveData ? m_saveData->adToWandCount : 0;
}

DateTime UserPropDataProxy::GetAdCheckTime() const {
  return m_saveData ? m_saveData->adToWandCheckDate : DateTime();
}

bool UserPropDataProxy::WatchAdToGetWand() {
  // Also covers a missing record, whose count reads as 0, so the pointer can be used below.
  if (GetWatchAdToGetWandCount() <= 0) return false;
  // The refill period starts when the bank stops being full.
  if (m_saveData->adToWandCount == ServerConfigHelper::MaxAdToWand()) MarkAdToWandDt(false);
  --m_saveData->adToWandCount;
  AddPropCount(PropType::Wand, 1, PropChangedReason::ShopWatchVideo, true, false);
  return true;
}

void UserPropDataProxy::ModifyAdCout() {
  if (!m_saveData || m_saveData->adToWandCount >= ServerConfigHelper::MaxAdToWand()) return;
  const TimeSpan waited = DataHelper::GetTime() - m_saveData->adToWandCheckDate;
  // Whole periods only: after 2.5 of them the bank gains 2. Less than one, or a start date in the
  // future, returns with nothing changed.
  const int periods = static_cast<int>(waited.totalMinutes() / kRefillMinutes);
  if (periods < 1) return;
  // Not saved here, because the next call saves the count and the new date together.
  ChangeAdToWandCount(m_saveData->adToWandCount + periods, false);
  MarkAdToWandDt(true);
  GameResponse::Data::onADWandStatusChanged.Raise({});
}

void UserPropDataProxy::ChangeAdToWandCount(int finalCount, bool saveFlag) {
  // If the configured maximum falls from 5 to 3, a bank of 4 becomes 3. An unchanged count returns
  // below without a save.
  const int count = std::clamp(finalCount, 0, ServerConfigHelper::MaxAdToWand());
  if (!m_saveData || count == m_saveData->adToWandCount) return;
  m_saveData->adToWandCount = count;
  if (saveFlag) SaveData();
}

void UserPropDataProxy::MarkAdToWandDt(bool saveFlag) {
  if (!m_saveData) return;
  m_saveData->adToWandCheckDate = DataHelper::GetTime();
  if (saveFlag) SaveData();
}

}  // namespace hueloom
