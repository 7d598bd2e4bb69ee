/*
 * Draws the free-wand item from the player data and runs two routines beside it. A refresh picks
 * the face, sets the texts and, while grey, starts a one-second poll that refreshes again once a
 * video can be watched. After the show, a second routine asks the proxy for the refill and updates
 * the countdown until the bank is full. Hiding stops both.
 */
#include "rewards/free_wands/store_item_ad.h"

#include <fmt/format.h>

#include "app/config/server_config_helper.h"
#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/ui/text.h"
#include "rewards/wands/user_prop_data_proxy.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

bool IsBankFull() {
  return DataHelper::GetAdToWandCount() >= ServerConfigHelper::MaxAdToWand();
}

// Held within one period, whatever the clock has done since the period began.
int SecondsToRefill() {
  constexpr double kPeriod = UserPropDataProxy::kRefillMinutes * 60;
  const TimeSpan waited = DataHelper::GetTime() - UserPropDataProxy::Current()->GetAdCheckTime();
  // A clock set back makes waited negative and gives the full period; one far ahead gives 0.
  // Rounding up lets 0.2 s left count as 1.
  return static_cast<int>(std::ceil(std::clamp(kPeriod - waited.totalSeconds(), 0.0, kPeriod)));
}

}  // namespace

void StoreItem_Ad::OnInit(Action btn_Act) {
  if (haveInit) return;
  BaseButtonItem::OnInit(std::move(btn_Act));
  GameResponse::Data::onFreeWandStatusChanged.Add(this, [this] { CheckParamToRefresh(false); });
  GameResponse::Data::onPropCountChanged.Add(this, &StoreItem_Ad::OnPropCountChanged);
}

void StoreItem_Ad::OnBeforeShow() {
  CheckParamToRefresh(true);
}

void StoreItem_Ad::OnBeforeHide() {
  m_cor.Stop();
  m_cor_checkAdReady.Stop();
}

void StoreItem_Ad::ChangeText_WandCount(const std::string& text) {
  txt_wandCount->SetText(text);
}

void StoreItem_Ad::CheckParamToRefresh(bool force) {
  // The member holds the state last drawn, so an event that leaves it unchanged causes no redraw.
  if (!force && DataHelper::HaveFreeWand() == haveFreeWand) return;
  haveFreeWand = DataHelper::HaveFreeWand();
  Refresh();
}

void StoreItem_Ad::OnPropCountChanged(const PropCountChangedArgs& args) {
  // A watched video may have taken the bank below full, so the timer may have to start again.
  if (!sceneObject()->activeInHierarchy() || args.reason != PropChangedReason::ShopWatchVideo) return;
  Refresh();
  CheckTimer();
}

void StoreItem_Ad::Refresh() {
  const bool isGray = !haveFreeWand && !DataHelper::CanWatchAdToGetWand();
  obj_freeBg->SetActive(haveFreeWand);
  obj_normalBg->SetActive(!haveFreeWand);
  obj_grayBg->SetActive(isGray);
  for (SceneObject* part : objs_wathcAdToWand) part->SetActive(!haveFreeWand);
  // Must follow the loop above, which also switches the clock on when the bank is full.
  JudgeClockShow();
  txt_adCount->SetText(LocalizeText("{0} Times", {std::to_string(DataHelper::GetAdToWandCount())}));
  RefreshTimeTxt();
  // The poll starts before the window is active, so the object cannot be its host.
  if (isGray && !m_cor_checkAdReady.isRunning()) m_cor_checkAdReady = StartRoutineOn(this, PollForVideo());
}

void StoreItem_Ad::JudgeClockShow() {
  objs_wathcAdToWand.at(kClockIndex)->SetActive(!haveFreeWand && !IsBankFull());
}

void StoreItem_Ad::RefreshTimeTxt() {
  const int seconds = SecondsToRefill();
  // With 125 seconds left this reads 02:05.
  txt_time->SetText(IsBankFull() ? "" : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void StoreItem_Ad::CheckTimer() {
  if (IsBankFull()) {
    m_cor.Stop();
  } else if (!m_cor.isRunning()) {
    m_cor = StartRoutine(RunRefillTimer());
  }
}

Routine StoreItem_Ad::RunRefillTimer() {
  while (!IsBankFull()) {
    UserPropDataProxy::Current()->ModifyAdCout();
    RefreshTimeTxt();
    co_await Seconds(0.2);
  }
  JudgeClockShow();
}

Routine StoreItem_Ad::PollForVideo() {
  do {
    co_await Seconds(1);
  } while (!DataHelper::CanWatchAdToGetWand());
  m_cor_checkAdReady = {};
  Refresh();
}

}  // namespace hueloom
