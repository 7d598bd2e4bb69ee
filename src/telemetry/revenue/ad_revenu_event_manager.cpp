/*
 * Handles a revenue notice from the SDK bridge in two independent ways. OnADRevenue sends an event
 * at once or, for the summed ad type, adds to an entry that CheckSendAndClearEvent later sends.
 * OnReceivedRevenueValue reports the amount separately and keeps a running total in GamePrefs,
 * which triggers a second event at a threshold.
 */
#include "telemetry/revenue/ad_revenu_event_manager.h"

#include "app/startup/game_system.h"
#include "app/state/game_prefs.h"
#include "bridge/sdk_manager.h"
#include "engine/core/time.h"
#include "rewards/ads/ui_ad_logic_ctrl.h"
#include "telemetry/statistics_helper_new.h"
#include "views/level/jigsaw_ui_bridge.h"

namespace hueloom {
namespace {

constexpr int kSummedAdType = 3;
constexpr float kFlushSeconds = 60;
constexpr float kThrshold = 0.01f;
constexpr char kUARevenueKey[] = "ua_revenue124";

}  // namespace

void AdRevenuEventManager::OnInit() {
  using Self = AdRevenuEventManager;
  SDKManager::Instance()->onADRevenue.Add(this, &Self::OnADRevenue);
  SDKManager::Instance()->onADRevenue.Add(this, &Self::OnReceivedRevenueValue);
  JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameViewExit.Add(this, &Self::CheckSendAndClearEvent);
  GameSystem::onApplicationPauseCallbackEngine.Add(this, [this](bool paused) {
    if (paused) CheckSendAndClearEvent();
  });
  GameSystem::Instance()->onApplicationWillQuitCallback.Add(this, &Self::CheckSendAndClearEvent);
}

void AdRevenuEventManager::Update() {
  // lastSendTime holds the seconds gathered since the last flush, not a point in time. It grows
  // even when there is nothing to send.
  if (lastSendTime >= kFlushSeconds) return CheckSendAndClearEvent();
  lastSendTime += Time::deltaTime();
}

double AdRevenuEventManager::SecondsToFlush() const {
  return kFlushSeconds - lastSendTime;
}

void AdRevenuEventManager::CheckSendAndClearEvent() {
  // A flush for another reason, such as a pause, also restarts the minute.
  lastSendTime = 0;
  // The member is emptied before the first send, so revenue that arrives during the loop starts a
  // new list and cannot disturb this iteration. With no sums, nothing is sent.
  for (const AdRevenuData& sum : std::exchange(adRevenuDatas, {})) {
    const std::string& picName = UIAdLogicCtrl::Instance()->adPicName;
    StatisticsHelper_New::Send_Ads_Revdata(sum.adFormat, sum.adNetWorkName, sum.adRevenue_total, picName,
                                           sum.count);
  }
}

void AdRevenuEventManager::OnADRevenue(const ADRevenueInfo& info) {
  if (info.adType == kSummedAdType) return AddAdRevenuData(info);
  StatisticsHelper_New::Send_Ads_Revdata(info.adFormat, info.netWorkName, info.revenue);
}

void AdRevenuEventManager::AddAdRevenuData(const ADRevenueInfo& info) {
  // One entry for each pair of format and network. Two impressions of 0.002 and 0.003 with the
  // same pair end as one entry with total 0.005 and count 2; the first gets its 1 from the field's
  // default.
  const std::string id = info.adFormat + '_' + info.netWorkName;
  const auto sum = std::ranges::find(adRevenuDatas, id, &AdRevenuData::dataId);
  if (sum == adRevenuDatas.end())
    return adRevenuDatas.push_back({id, info.adFormat, info.netWorkName, info.revenue});
  sum->adRevenue_total += info.revenue;
  ++sum->count;
}

void AdRevenuEventManager::OnReceivedRevenueValue(const ADRevenueInfo& info) {
  // The negative start value marks the total as not yet read, so the setting is read once in a
  // run.
  if (mCurRevenue < 0) mCurRevenue = GamePrefs::GetFloat(kUARevenueKey);
  mCurRevenue += static_cast<float>(info.revenue);
  StatisticsHelper_New::Send_Ads_RevdataUA("ua_adrev", info.revenue, info.currency);
  // The whole total is sent and no remainder is kept: a stored 0.008 plus 0.003 sends 0.011 and
  // goes back to 0.
  if (mCurRevenue >= kThrshold) {
    StatisticsHelper_New::Send_Ads_RevdataUA("ua_adrev10", std::exchange(mCurRevenue, 0), info.currency);
  }
  // Written after each notice, so that the total carries over to the next run.
  GamePrefs::SetFloat(kUARevenueKey, mCurRevenue);
  GamePrefs::Save();
}

}  // namespace hueloom
