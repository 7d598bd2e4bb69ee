/*
 * Gives the account sheets their behaviour: the shared base handles the window style, the slide
 * and the cancel button, and each sheet wires its own choices. Actions go to AccountLoginUICtrl.
 * The login sheet listens for the outcome while it is on show and closes itself when the attempt
 * is over. The operation sheet closes first and then acts, with signing out passing through a
 * confirmation.
 */
#include "account/views/account_sheets.h"

#include "account/views/account_login_ui_ctrl.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/window/ui_manager.h"
#include "framework/window/ui_tween_helper.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "views/common/panel_common_down_pop_view.h"

namespace hueloom {
namespace {

AccountLoginUICtrl* Account() {
  return AccountLoginUICtrl::Instance();
}

void AskToSignOut() {
  Panel_CommonDownPopView::ShowView({"Sure to sign out?", "Sign out", "Cancel", [](bool confirmed) {
                                       if (confirmed) Account()->LogoutAccount();
                                     }});
}

}  // namespace

void AccountSheet::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup2;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void AccountSheet::OnInit() {
  cancelBtn->onClick.Add(this, [this] { Hide(); });
}

// The completion callback is handed on to the tween helper, so it must not be called here as well.
void AccountSheet::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::SheetOpen(content, m_BgMaskObj, std::move(onComplete));
}

void AccountSheet::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::SheetClose(content, m_BgMaskObj, std::move(onComplete));
}

void Panel_AccountLoginView::ShowView() {
  UIManager::Instance()->ShowWindow<Panel_AccountLoginView>();
}

void Panel_AccountLoginView::OnInit() {
  // This override replaces the base version, so without the call the cancel button would do
  // nothing.
  AccountSheet::OnInit();
  btn_apple->sceneObject()->SetActive(PJigsawDataHelper::CanUseAppleLogin());
  const auto bind = [this](Button* button, LoginType type) {
    // The type is captured by value because the handler outlives this bind call.
    button->onClick.Add(this, WhenUnlocked([type] { Account()->LoginAccount(type); }));
  };
  bind(btn_google, LoginType::Google);
  bind(btn_facebook, LoginType::Facebook);
  bind(btn_apple, LoginType::Apple);
}

void Panel_AccountLoginView::OnBeforeShow(const UIWindowContextData&) {
  // Paired with the Remove in OnBeforeHide, so a hidden sheet does not react to login changes and
  // showing it again does not subscribe twice.
  Account()->onAccountLoginStatusChanged.Add(this, &Panel_AccountLoginView::OnLoginStatusChanged);
}

void Panel_AccountLoginView::OnBeforeHide(const UIWindowContextData&) {
  Account()->onAccountLoginStatusChanged.Remove(this);
}

void Panel_AccountLoginView::OnLoginStatusChanged(const AccountLoginStatusChangedArgs& args) {
  // A failed sign-in has arguments and is not Cancel, so the sheet closes although isLogin is
  // false. A cancelled one keeps it open for another try. A sign-out carries no arguments, so
  // isLogin decides, and false leaves the sheet alone.
  const bool isOver =
      args.playerLoginArgs ? args.playerLoginArgs->resultType != LoginResultType::Cancel : args.isLogin;
  if (isOver) Hide();
}

void Panel_AccountOperationView::ShowView() {
  UIManager::Instance()->ShowWindow<Panel_AccountOperationView>();
}

void Panel_AccountOperationView::OnInit() {
  AccountSheet::OnInit();
  const auto bind = [this](Button* button, void (*act)()) {
    // Hiding comes first so that the confirmation or the sync starts with this sheet already on
    // its way out. The function pointer is copied, as the handler runs long after bind has
    // returned.
    const auto closeAndAct = [this, act] {
      Hide();
      act();
    };
    button->onClick.Add(this, WhenUnlocked(closeAndAct));
  };
  bind(btn_logout, &AskToSignOut);
  bind(btn_syncData, [] { Account()->SyncAccountData(); });
}

}  // namespace hueloom
