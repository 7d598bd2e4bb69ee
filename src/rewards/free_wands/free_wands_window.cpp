/*
 * Runs the window in which the player takes a free wand or watches an ad for one. OpenFrom sends
 * the entrance along as window data, and OnBeforeShow reads it back for the analytics reports,
 * fills the counter and the item, and subscribes to data changes until OnBeforeHide. A tap tries
 * the free wand first, then the ad limit, then an ad. The wand for an ad is granted only in the
 * ad's finish callback.
 */
#include "rewards/free_wands/free_wands_window.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/ui/text.h"
#include "framework/window/ui_helper.h"
#include "framework/window/ui_manager.h"
#include "rewards/ads/ui_ad_logic_ctrl.h"
#include "rewards/free_wands/store_item_ad.h"
#include "rewards/house_video/inner_ad_manager.h"
#include "rewards/wands/user_prop_data_proxy.h"
#include "rewards/wands/wand_counter.h"
#include "widgets/buttons/scale_effect_tool.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

using ShopAction = StatisticsHelper_New::Action_Page_Shop;
using ShopObject = StatisticsHelper_New::object_Page_Shop;

void Report(ShopAction action, StoreOpenSource source, ShopObject object = ShopObject::free, int value = 0) {
  // The cast goes by number, so StoreOpenSource and Source_Page_Shop must keep matching values.
  StatisticsHelper_New::Send_Page_Shop(action, static_cast<StatisticsHelper_New::Source_Page_Shop>(source),
                                       object, value);
}

void WatchVideoForWand() {
  // Captures nothing from the window, so it can still grant the wand if the window has closed
  // before the ad ends.
  const auto onFinish = [](bool success, UICustomAdType) {
    if (success) UserPropDataProxy::Current()->WatchAdToGetWand();
  };
  UIAdLogicCtrl* const ads = UIAdLogicCtrl::Instance();
  // Asked before TryToWatchVideo checks the network, so a player who is offline with no ad ready
  // gets the no-ads toast and not the load-failed window. TryToWatchVideo then asks again and
  // makes the choice that counts.
  ads->CheckAdStatus(true, true, [&](UICustomAdType) {
    ads->TryToWatchVideo("shop", true, true, UIAdLogicCtrl::Scenes::get_wand, nullptr, onFinish);
  });
}

}  // namespace

void FreeWandsWindow::OpenFrom(StoreOpenSource source) {
  UIWindowContextData showData;
  showData.SetData(source);
  UIManager::Instance()->ShowWindow<FreeWandsWindow>(showData);
  Report(ShopAction::clk_entrance, source);
}

void FreeWandsWindow::OnInit() {
  btn_close->onClick.Add(this, [this] { Close(); });
  item_ad->OnInit(WhenUnlocked(Bind(this, &FreeWandsWindow::OnClickItem)));
}

void FreeWandsWindow::OnBeforeShow(const UIWindowContextData& showData) {
  const auto* const source = showData.DataAs<StoreOpenSource>();
  // Falls back to Gallery when the window is shown without a source.
  openSource = source ? *source : StoreOpenSource::Gallery;
  GameResponse::Data::onSyncShowProxy.Raise({});
  ShowCounter();
  UserPropDataProxy::Current()->ModifyAdCout();
  item_ad->ChangeText_WandCount(LocalizeText("{0} Wands", {"1"}));
  item_ad->OnBeforeShow();

  // Subscribed after the first fill, so a change raised by the steps above does not play the
  // counter's scale effect while the window is opening.
  GameResponse::Data::onADWandStatusChanged.Add(this, [this] { item_ad->OnAdWandChanged(); });
  // The item greys out when its last clip has failed to play.
  InnerAdManager::Instance()->onInnerVideoStateChanged.Add(this, [this] { item_ad->OnAdWandChanged(); });
  GameResponse::Data::onShowProxyChanged.Add(this, &FreeWandsWindow::OnShowProxyChanged);
  GameResponse::Data::onFreeWandStatusChanged.Add(this, &FreeWandsWindow::ShowCounter);
  Report(ShopAction::show_shop, openSource);
}

void FreeWandsWindow::OnAfterShow(const UIWindowContextData&) {
  item_ad->OnAfterShow();
}

void FreeWandsWindow::OnBeforeHide(const UIWindowContextData&) {
  item_ad->OnBeforeHide();
  // Whatever OnBeforeShow subscribes to needs its removal here, or the hidden window would go on
  // reacting. The handlers from OnInit stay, as they are added once.
  GameResponse::Data::onADWandStatusChanged.Remove(this);
  InnerAdManager::Instance()->onInnerVideoStateChanged.Remove(this);
  GameResponse::Data::onShowProxyChanged.Remove(this);
  GameResponse::Data::onFreeWandStatusChanged.Remove(this);
}

void FreeWandsWindow::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::ScreenRightToCenter(panel, m_BgMaskObj, std::move(onComplete));
}

void FreeWandsWindow::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::ScreenCenterToRight(panel, m_BgMaskObj, std::move(onComplete));
}

void FreeWandsWindow::OnClickItem() {
  // The call itself decides: if it succeeds, no ad is needed. Otherwise a remaining ad count of 0
  // gives the toast, and a count of 2 starts an ad.
  if (UserPropDataProxy::Current()->GetFreeWand()) {
    Report(ShopAction::clk_wand, openSource, ShopObject::free, 1);
  } else if (DataHelper::GetAdToWandCount() <= 0) {
    UIHelper::ShowTipsFormat("Reached the limit.", "Please try again later.");
  } else {
    WatchVideoForWand();
    // Counts the tap, not a watched ad: it is sent without waiting for the result.
    Report(ShopAction::clk_wand, openSource, ShopObject::rewarded_ad, 1);
  }
}

void FreeWandsWindow::ShowCounter() {
  txt_wand->SetText(ShownWandsText());
  obj_redPoint->SetActive(DataHelper::HaveFreeWand());
}

// Also plays the scale effect, which a change of the free wand's status, wired straight to
// ShowCounter, does not.
void FreeWandsWindow::OnShowProxyChanged() {
  ShowCounter();
  set->PlayScale();
}

}  // namespace hueloom
