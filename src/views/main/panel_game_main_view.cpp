/*
 * Runs the home window: it keeps one panel of m_tabs showing and moves to another either by a
 * slide or at once. A tap on the menu goes through OnMenuItemClick to ChangeSelectPanel, which
 * updates curSelectingIndex and then calls Slide or SwitchAtOnce; both send the panels their hide
 * and show calls. The window's own show and hide pass the same calls to the current panel alone.
 * It also starts the background music, tells the pop-up controller when it is shown or hidden, and
 * keeps the red point on the player's works up to date.
 */
#include "views/main/panel_game_main_view.h"

#include <algorithm>
#include <utility>

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/events/ui_bridge.h"
#include "app/events/ui_response.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/input/input.h"
#include "engine/ui/ui_tweens.h"
#include "framework/sound/game_sound_help.h"
#include "framework/util/game_util.h"
#include "framework/window/ui_manager.h"
#include "views/dialogs/panel_quit_game_tip.h"
#include "views/main/game_main_window_menu_item.h"
#include "views/popups/check_to_show_pop_window_ctrl.h"

namespace hueloom {
namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kTabletMenuScale = 0.7f;

}  // namespace

bool Panel_GameMainView::ChangeSelectPanel(GameMainPanelType panelType, Action onTweenFinish,
                                           bool ignoreTween, bool playAnimation) {
  const int index = IndexOf(panelType);
  if (index < 0 || (playAnimation && m_slide.isActive() && !ignoreTween)) return false;
  if (playAnimation && index == curSelectingIndex) {
    ReturnToTop();
    return false;
  }

  // Two slides at once would fight over the panels.
  m_slide.Complete(true);
  // The index moves before the panels do, so that whatever asks for the current panel during the
  // slide gets the one coming in.
  const int lastIndex = std::exchange(curSelectingIndex, index);
  if (playAnimation) {
    Slide(lastIndex, index, std::move(onTweenFinish));
  } else {
    // Here the two may be the same tab, since only an animated call turns away the current one.
    SwitchAtOnce(m_tabs[lastIndex], current());
  }

  const float startPlayPos = playAnimation ? 0 : 1;
  m_tabs[lastIndex].menuItem->PlayUnSelectTween(startPlayPos);
  current().menuItem->PlaySelectTween(startPlayPos);
  const BottomMainMenuType menu = GameMainPanelTypeTransfomer::GetTransformedType(panelType);
  // Raised once the slide has been set going, not when it ends.
  UIResponse::onClickBottomMenue.Raise({static_cast<int>(menu), menu});
  return true;
}

GameMainPanelType Panel_GameMainView::GetCurSelectingPanelType() const {
  return current().panel->GetGameMainPanelType();
}

IGameMainPanel* Panel_GameMainView::GetPanel(GameMainPanelType panelType) const {
  const int index = IndexOf(panelType);
  return index < 0 ? nullptr : m_tabs[index].panel.get();
}

Vec3 Panel_GameMainView::GetMyPaintMenuItemWorldPosition() const {
  const int mine = IndexOf(GameMainPanelType::Mine);
  return mine < 0 ? Vec3(0) : m_tabs[mine].menuItem->transform()->position();
}

float Panel_GameMainView::GetBottomMenuHeight() const {
  // The scale counts: on a tablet a menu 176 high takes up 176 * 0.7 = 123.2.
  return bottomMenuRt->size().y * bottomMenuRt->localScale().y;
}

void Panel_GameMainView::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Normal;
}

void Panel_GameMainView::OnInit() {
  instance = this;
  if (GameUtil::IsIPad()) AdaptToTablet();
  for (const Tab& tab : m_tabs) {
    tab.menuItem->Init(Bind(this, &Panel_GameMainView::OnMenuItemClick));
    tab.menuItem->SetSelected(&tab == &current());
    tab.panel->PanelInit();
  }
  CheckToShowPopWindowCtrl::Instance()->OnGameMainInit();

  const auto refreshRedPoint = [this] { RefreshAchievementRedPoint(false); };
  GameResponse::Data::onAchievementDataChanged.Add(this, refreshRedPoint);
  GameResponse::Data::onPlayerDataSyncFinish.Add(this, refreshRedPoint);
}

void Panel_GameMainView::OnCoverChanged(bool covered) {
  current().root->sceneObject()->SetActive(!covered);
}

void Panel_GameMainView::OnInitEnd() {
  for (const Tab& tab : m_tabs) tab.panel->OnPanelInitEnd();
}

void Panel_GameMainView::OnBeforeShow(const UIWindowContextData&) {
  // Panels are built hidden, so the first show has to switch the current one on.
  current().root->sceneObject()->SetActive(true);
  current().panel->OnBeforeShow();
  UIBridge::onGameMainShow.Raise({});
  RefreshAchievementRedPoint(true);
  GameSoundHelp::PlayBgm("AMB_Forest", true);
}

void Panel_GameMainView::OnShow(const UIWindowContextData&) {
  CheckToShowPopWindowCtrl::Instance()->OnGameMainShow();
}

void Panel_GameMainView::OnAfterShow(const UIWindowContextData&) {
  current().panel->OnAfterShow();
  for (const Tab& tab : m_tabs) tab.menuItem->SetSelected(&tab == &current());
  SDKManager::Instance()->SetScreenAutoLock(true);
}

void Panel_GameMainView::OnBeforeHide(const UIWindowContextData&) {
  // Brings a running slide to its end first, so that only the current panel is left to hide.
  m_slide.Complete(true);
  current().panel->OnBeforeHide();
}

void Panel_GameMainView::OnHide(const UIWindowContextData&) {
  CheckToShowPopWindowCtrl::Instance()->OnGameMainHide();
}

void Panel_GameMainView::OnAfterHide(const UIWindowContextData&) {
  current().panel->OnAfterHide();
}

void Panel_GameMainView::OnDestroyWindow() {
  isTweeningPanel = false;
  for (const Tab& tab : m_tabs) tab.panel->OnPanelDestory();
}

void Panel_GameMainView::OnAndroidBackDown() {
  // The variant dialog is only for new users on Android who have not answered the questionnaire
  // yet; everyone else gets the plain one.
  const bool asksWhy = Application::platform() == RuntimePlatform::Android && GlobalData::isNewUser &&
                       !GlobalData::hasAlreadyReplyQuestionnaire();
  if (asksWhy) {
    UIManager::Instance()->ShowWindow<Panel_QuitGameTip_pro>();
  } else {
    UIManager::Instance()->ShowWindow<Panel_QuitGameTip>();
  }
}

int Panel_GameMainView::IndexOf(GameMainPanelType panelType) const {
  const auto found =
      std::ranges::find(m_tabs, panelType, [](const Tab& tab) { return tab.panel->GetGameMainPanelType(); });
  return found == m_tabs.end() ? -1 : static_cast<int>(found - m_tabs.begin());
}

// Smaller, and yet as wide as the screen.
void Panel_GameMainView::AdaptToTablet() {
  bottomMenuRt->SetLocalScale({kTabletMenuScale, kTabletMenuScale, 1});
  // The menu must be 1 / 0.7 = 1.43 screens wide before scaling to fill one after it. The extra
  // 0.43 is split between the sides, so the anchors run from about -0.214 to 1.214.
  const float overhang = (1 / kTabletMenuScale - 1) / 2;
  bottomMenuRt->SetAnchors({-overhang, 0}, {1 + overhang, 0});
}

void Panel_GameMainView::OnMenuItemClick(GameMainPanelType panelType) {
  // A tap made while a second finger is down is ignored. A count of zero passes too, as with a
  // mouse.
  if (Input::touchCount() <= 1) ChangeSelectPanel(panelType);
}

void Panel_GameMainView::Slide(int from, int to, Action onTweenFinish) {
  // Copies, because the completion callback runs after this method has returned.
  const Tab leaving = m_tabs[from];
  const Tab entering = m_tabs[to];
  const ChangePanelStartArgs change{leaving.panel->GetGameMainPanelType(),
                                    entering.panel->GetGameMainPanelType(), from, to};
  isTweeningPanel = true;
  UIBridge::onChangePanelStart.Raise(change);
  leaving.panel->OnBeforeHide();
  entering.panel->OnBeforeShow();

  // The new panel comes in from the side of its menu item. With a width of 1080, going from 0 to 1
  // starts it at 1080 and sends the old one to -1080; going back swaps the signs.
  const float distance = (to > from ? 1 : -1) * rectTransform()->size().x;
  entering.root->SetAnchoredPosition(kHorizontal, distance);
  entering.root->sceneObject()->SetActive(true);
  m_slide = Sequence(this)
                .Append(TweenAnchorPosX(leaving.root, -distance, kSlideTime))
                .Join(TweenAnchorPosX(entering.root, 0, kSlideTime))
                .OnComplete([=, onTweenFinish = std::move(onTweenFinish)] {
                  leaving.root->sceneObject()->SetActive(false);
                  // Cleared before the calls below, so that they already see the slide as over.
                  isTweeningPanel = false;
                  UIBridge::onChangePanelEnd.Raise(change);
                  leaving.panel->OnAfterHide();
                  entering.panel->OnAfterShow();
                  if (onTweenFinish) onTweenFinish();
                });
  RefreshAchievementRedPoint(false);
}

void Panel_GameMainView::SwitchAtOnce(const Tab& from, const Tab& to) {
  from.panel->OnBeforeHide();
  to.panel->OnBeforeShow();
  // Off before on: when both are the same tab, it must end up active.
  from.root->sceneObject()->SetActive(false);
  to.root->SetAnchoredPosition(kHorizontal, 0);
  to.root->sceneObject()->SetActive(true);
  // With one tab for both, a late OnAfterHide would reach the panel that is showing.
  if (&from != &to) from.panel->OnAfterHide();
  to.panel->OnAfterShow();
}

void Panel_GameMainView::RefreshAchievementRedPoint(bool force) {
  const int mine = IndexOf(GameMainPanelType::Mine);
  // While inactive, the window skips the check, and OnBeforeShow makes up for it with `force`.
  if (mine < 0 || !(force || sceneObject()->activeSelf())) return;
  m_tabs[mine].menuItem->SetRedPoint(mine != curSelectingIndex &&
                                     DataHelper::CheckAllAchievementHaveRewardToGet() > 0);
}

}  // namespace hueloom
