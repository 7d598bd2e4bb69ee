/*
 * A coroutine wakes once a second and compares the game time with one shared stamp,
 * `m_preRecordTime`. A completed chunk starts it when it is not running and moves the stamp, a
 * rise in a prop count moves the stamp too, and leaving the puzzle stops it.
 */
#include "rewards/offer/pop_reward_proxy.h"

#include "app/config/server_config_helper.h"
#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/state/global_data.h"
#include "engine/core/time.h"
#include "framework/core/coroutine_controller.h"
#include "jigsaw/pjigsaw_response.h"
#include "rewards/ads/ad_manager.h"
#include "rewards/wands/prop_types.h"

namespace hueloom {
namespace {

constexpr double kPopInterval = 20;
constexpr double kOfferSeconds = 6;

bool CanOffer() {
  // A count equal to the limit rules the offer out: with a limit of 3, only 0 to 2 wands qualify.
  return DataHelper::GetPropCount(PropType::Wand) < ServerConfigHelper::GetPopRewardLimit() &&
         !GlobalData::OnGuide() && AdManager::CanWatchVideoAD();
}

}  // namespace

void PopRewardProxy::OnInit() {
  PJigsawResponse::Jigsaw::onChunkCompleted.Add(this, [this] {
    if (m_status == PopRewardStatus::Wait) StartChecker();
    ResetTimer();
  });
  PJigsawResponse::Jigsaw::onPJigsawExit.Add(this, &PopRewardProxy::StopChecker);
  GameResponse::Data::onPropCountChanged.Add(this, [this](const PropCountChangedArgs& change) {
    if (change.count_new > change.count_old) ResetTimer();
  });
}

void PopRewardProxy::SetCurrentStatus(PopRewardStatus status) {
  m_routine.Stop();
  m_status = status;
  if (status == PopRewardStatus::Running) m_routine = CoroutineController::DoCoroutine(WatchIdleTime());
}

void PopRewardProxy::StartChecker() {
  if (ServerConfigHelper::GetPopRewardLimit() > 0) SetCurrentStatus(PopRewardStatus::Running);
}

void PopRewardProxy::ResetTimer() {
  m_preRecordTime = Time::time();
}

Routine PopRewardProxy::WatchIdleTime() {
  ResetTimer();
  while (true) {
    co_await Seconds(1);
    if (Time::time() <= m_preRecordTime + kPopInterval) continue;
    // Restarts the stamp even if no offer can be made, so the next try waits a full interval
    // instead of one second.
    ResetTimer();
    if (!CanOffer()) continue;
    // Moves the stamp to the offer's end: at 100 it becomes 106, which listeners receive, and idle
    // time counts from there.
    m_preRecordTime += kOfferSeconds;
    GameResponse::Data::onPopRewardCheckerCall.Raise({static_cast<float>(m_preRecordTime)});
  }
}

}  // namespace hueloom
