#pragma once

#include "app/data/vital_data_proxy.h"
#include "telemetry/analytics/activity_types.h"
#include "telemetry/liquidity/liguidity_condition.h"
#include "telemetry/liquidity/liquidity_statistics_data.h"

namespace hueloom {

struct UserPropertyDefaultInfo {
  double launchSecond_total = 0;
  int convertCount_total = 0;
  int useWandCount_total = 0;
};

// Counts the player's activities over the whole installation, and sends a user-acquisition milestone when a
// count meets one of its conditions. An activity that comes before the load is dropped.
class LiquidityStatisticsProxy : public VitalDataProxy {
 public:
  LiquidityStatisticsProxy() : VitalDataProxy("LiquidityStatisticsProxy") {}

  void Init() override;
  void Load() override;
  void WriteToFile() const;
  void Tick(float deltaTime);
  // Game seconds until Tick next counts a whole minute of play; a long time while it counts nothing.
  double SecondsToNextMinute() const;

  // Each action counts once for each picture.
  void CheckPictureAction(Action_LiquidityPicRecord action, const std::string& picName);
  void WatchInner() { Count(LiguidityType::ua_ai); }
  void WatchVideoComplete() { Count(LiguidityType::ua_ar); }

  UserPropertyDefaultInfo GetDefaultUserPropertyInfo() const;

 private:
  void OnDataInitFinish();
  void OnRefreshNetGlobalConfig();
  void UpdataAllConditionData();
  void Count(LiguidityType counter);
  void CheckTotalCount(LiguidityType counter, int count);
  void CheckSendStatistics(LiguidityType counter, const LiguidityCondition& condition, int count);

  std::optional<LiquidityStatisticsData> m_SaveData;
  std::map<LiguidityType, std::vector<LiguidityCondition>> mLiquidityConditionDict;
  DateTime mActivateDateTime;
  bool m_IsAppLaunch = false;
  // Empty while no board is open.
  std::string m_paintPicName;
};

}  // namespace hueloom
