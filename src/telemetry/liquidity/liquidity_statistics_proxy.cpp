/*
 * Keeps lifetime counters in a saved record and sends an event when one reaches a configured
 * milestone. Game events and the Liquidity functions at the end raise counters through Count,
 * while Tick adds up the seconds online; both lead to CheckTotalCount, which tests the counter's
 * conditions. Conditions come from the remote configuration, else from the last one saved, else
 * from kCounters. Until Load has set m_SaveData, counting, ticking and refreshing do nothing.
 */
#include "telemetry/liquidity/liquidity_statistics_proxy.h"

#include "app/config/server_config_helper.h"
#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/startup/data_manager.h"
#include "app/state/global_data.h"
#include "app/storage/path_define.h"
#include "jigsaw/pjigsaw_response.h"
#include "telemetry/analytics/analytics_event.h"
#include "telemetry/statistics/record_file.h"

namespace hueloom {
namespace {

using Config = LiquidityCoditionConfig;
using Data = LiquidityStatisticsData;
using Liquidity = StatisticsHelper_New::Liquidity;
using enum LiguidityType;

// Ties a counter to its members in the record by member pointers, so that one loop or one function
// serves them all.
struct Counter {
  LiguidityType type;
  std::optional<std::string> Config::*remoteConditions;
  // Null for a counter that Count must not be called with, because Count dereferences it.
  int Data::*total;
  const char* defaultConditions = "";
};

// In the enumeration's order. The seconds online are no whole number, and Tick keeps them.
constexpr Counter kCounters[] = {
    {ua_co, &Config::ua_co, &Data::finishPictureCount_total,
     "si_0: 3,5,7,9|si_24:1,3,5,7,9|si_48:5,7,9,12|pl_0:5,10,15,20"},
    {ua_st, &Config::ua_st, &Data::startPictureCount_total},
    {ua_on, &Config::ua_on, nullptr, "si_0: 3600,7200,9000|si_24:3600,5400,7200|si_48:5400,7200,9000"},
    {ua_ac, &Config::ua_ac, &Data::appLaunchCount_total},
    {ua_cv, &Config::ua_cv, &Data::convertPictureCount_total},
    {ua_ai, &Config::ua_ai, &Data::watchInnerCount_total},
    {ua_ar, &Config::ua_ar, &Data::watchVideoCount_total},
};

int WholeSeconds(double seconds) {
  // Clamping comes first because converting a double outside the range of int is undefined.
  return static_cast<int>(std::clamp<double>(seconds, 0, INT_MAX));
}

LiquidityStatisticsProxy* Proxy() {
  const DataManager* manager = DataManager::InstanceNotAutoCreate();
  return manager ? manager->liquidityStatisticsProxy() : nullptr;
}

}  // namespace

void LiquidityStatisticsProxy::Init() {
  // Milestone windows are measured from registration, or from now while no registration time is
  // known.
  mActivateDateTime = GlobalData::TryGetRegisterDateTime().value_or(DataHelper::GetTime());
  GameResponse::Common::onDataInitFinish.Add(this, &LiquidityStatisticsProxy::OnDataInitFinish);
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this,
                                                     &LiquidityStatisticsProxy::OnRefreshNetGlobalConfig);

  using namespace PJigsawResponse::Jigsaw;
  // Remembers the picture because the chunk event below brings no name.
  onPJigsawInitFinish.Add(this,
                          [this](const PJigsawInitFinishArgs& args) { m_paintPicName = args.picNameID; });
  // Fires for each completed chunk, but CheckPictureAction counts a picture's start only the first
  // time.
  onChunkCompleted.Add(this,
                       [this] { CheckPictureAction(Action_LiquidityPicRecord::start, m_paintPicName); });
  onPJigsawExit.Add(this, [this] { m_paintPicName.clear(); });
  onPJigsawCompleted.Add(this, [this](const PJigsawCompletedArgs& args) {
    // Once cleared, a late chunk event has an empty name and is ignored.
    m_paintPicName.clear();
    CheckPictureAction(Action_LiquidityPicRecord::finish, args.picNameID);
  });
}

void LiquidityStatisticsProxy::Load() {
  m_SaveData = analytics::ReadRecordFile<Data>(PathDefine::GetLiquidityStatisticsDataPath());
  if (!m_SaveData) {
    // The record must exist before its version can be set.
    m_SaveData.emplace();
    SetDataVersion(DefineVersion());
  }
  // The configuration may have arrived before the record did.
  OnRefreshNetGlobalConfig();
  // Set last, when both the record and its conditions are ready.
  m_IsDone = true;
}

void LiquidityStatisticsProxy::WriteToFile() const {
  // Before loading there is nothing to write, so a file not yet read is not replaced by an empty
  // record.
  if (m_SaveData) analytics::WriteRecordFile(PathDefine::GetLiquidityStatisticsDataPath(), *m_SaveData);
}

double LiquidityStatisticsProxy::SecondsToNextMinute() const {
  constexpr double kNever = 1e9;
  // The online clock stands still in these states, the same ones in which Tick returns, so no
  // minute will come due.
  if (!m_SaveData || !m_IsAppLaunch || !GlobalData::isInApp) return kNever;
  const int minutes = WholeSeconds(m_SaveData->lanuchSecond_total) / 60;
  // At 125.5 seconds two minutes are full, so the result is 180 - 125.5 = 54.5.
  return (minutes + 1) * 60.0 - m_SaveData->lanuchSecond_total;
}

void LiquidityStatisticsProxy::Tick(float deltaTime) {
  if (!m_SaveData || !m_IsAppLaunch || !GlobalData::isInApp) return;
  const int before = WholeSeconds(m_SaveData->lanuchSecond_total);
  const int after = WholeSeconds(m_SaveData->lanuchSecond_total += deltaTime);
  // Conditions are tested only when a minute is crossed: going from 119.8 to 120.3 changes 1 to 2
  // and tests with 120. A value such as 3630 is therefore noticed at 3660.
  if (before / 60 != after / 60) CheckTotalCount(ua_on, after);
}

void LiquidityStatisticsProxy::CheckPictureAction(Action_LiquidityPicRecord action,
                                                  const std::string& picName) {
  if (!m_SaveData || picName.empty()) return;
  // Marks the action in the picture's entry, creating the entry if needed, and stops if it was
  // marked before. So replaying a picture does not raise the totals.
  if (!m_SaveData->picRecordDic[picName].actInt.AddTarget(static_cast<int>(action))) return;
  switch (action) {
    case Action_LiquidityPicRecord::start:
      return Count(ua_st);
    case Action_LiquidityPicRecord::finish:
      return Count(ua_co);
    default:
      return Count(ua_cv);
  }
}

UserPropertyDefaultInfo LiquidityStatisticsProxy::GetDefaultUserPropertyInfo() const {
  if (!m_SaveData) return {};
  return {m_SaveData->lanuchSecond_total, m_SaveData->convertPictureCount_total};
}

void LiquidityStatisticsProxy::OnDataInitFinish() {
  // Lets Tick start adding time; launches are counted here, once the game's data is ready.
  m_IsAppLaunch = true;
  Count(ua_ac);
}

void LiquidityStatisticsProxy::OnRefreshNetGlobalConfig() {
  if (!m_SaveData) return;
  for (const Counter& counter : kCounters) {
    const std::string remote = ServerConfigHelper::GetConfig(EnumName(counter.type));
    // An empty answer leaves the saved conditions alone, so those from an earlier session still
    // apply while the configuration is unreachable.
    if (!remote.empty()) m_SaveData->coditionConfig.*counter.remoteConditions = remote;
  }
  UpdataAllConditionData();
}

void LiquidityStatisticsProxy::UpdataAllConditionData() {
  for (const Counter& counter : kCounters) {
    const std::string remote = (m_SaveData->coditionConfig.*counter.remoteConditions).value_or("");
    // The dictionary is rebuilt from scratch for each counter, and the parsed conditions own their
    // strings, so they don't depend on the temporary text.
    mLiquidityConditionDict[counter.type] =
        ParseToConditions(remote.empty() ? counter.defaultConditions : remote);
  }
}

void LiquidityStatisticsProxy::Count(LiguidityType counter) {
  if (!m_SaveData) return;
  // The enumerator serves as index, so kCounters must keep the order of LiguidityType. A new
  // counter needs its row at the same place.
  int& total = *m_SaveData.*kCounters[static_cast<size_t>(counter)].total;
  CheckTotalCount(counter, ++total);
}

void LiquidityStatisticsProxy::CheckTotalCount(LiguidityType counter, int count) {
  for (const LiguidityCondition& condition : mLiquidityConditionDict[counter]) {
    CheckSendStatistics(counter, condition, count);
  }
}

void LiquidityStatisticsProxy::CheckSendStatistics(LiguidityType counter, const LiguidityCondition& condition,
                                                   int count) {
  // The time is read once so that all keys of a condition are judged at the same moment.
  const auto holds = [this, now = DataHelper::GetTime()](const LiguidityConditionKey& key) {
    return key.Holds(mActivateDateTime, now);
  };
  if (!std::ranges::all_of(condition.conditionKeys, holds)) return;

  std::vector<std::string>& sent = m_SaveData->sendRecords;
  for (const LiguidityConditionKey& key : condition.conditionKeys) {
    for (const int value : condition.conditionValues) {
      if (!key.IsReached(count, value)) continue;
      // The name holds the whole key text: a count of 3 under "si_24:1,3" gives "ua_co_si_24_3".
      // Keys of one condition thus share names, and "si_24,re_1:3" goes out once, not twice.
      const std::string name =
          fmt::format("{}_{}_{}", EnumName(counter), condition.orgin_condition_str, value);
      // A pl milestone is not recorded, so "pl_0:5" sends "ua_co_pl_0_5" again at 10 and 15. The
      // others remain reached after their value and rely on sendRecords to go out once, across
      // restarts too once the record is written.
      if (key.conditionType != LiguidityConditionType::pl) {
        if (std::ranges::find(sent, name) != sent.end()) continue;
        sent.push_back(name);
      }
      Liquidity::Send_New_DeliveryStatisticser(name);
    }
  }
}

void Liquidity::CheckPictureAction(Action_LiquidityPicRecord action, const std::string& picName) {
  // Without a DataManager the action is dropped, not kept for later.
  if (Proxy()) Proxy()->CheckPictureAction(action, picName);
}

void Liquidity::WatchInner() {
  if (Proxy()) Proxy()->WatchInner();
}

void Liquidity::WatchVideoComplete() {
  if (Proxy()) Proxy()->WatchVideoComplete();
}

void Liquidity::Send_New_DeliveryStatisticser(const std::string& eventName) {
  // The milestone's name is itself the event name, so no parameters are needed.
  analytics::Send(eventName, {});
}

}  // namespace hueloom
