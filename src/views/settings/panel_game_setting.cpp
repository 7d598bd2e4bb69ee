/*
 * Runs the full settings page, a popup that slides in from the right and leaves the same way.
 * OnInit wires up the rows and buttons that BuildLayout has stored in the members, and each show
 * fills them from the stored switches, the remote configuration and the SDK. From OnBeforeShow to
 * OnBeforeHide the page also listens for configuration refreshes and redraws its rows. A row tap
 * goes to UserSwitch::Flip, which stores and announces the change and leaves the page to draw the
 * result.
 */
#include "views/settings/panel_game_setting.h"

#include "account/game_helper.h"
#include "app/config/server_config_helper.h"
#include "app/events/game_response.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/window/ui_manager.h"
#include "framework/window/ui_tween_helper.h"
#include "views/common/panel_common_tip_view.h"
#include "views/popups/ui_logic_controller.h"
#include "views/settings/user_switch.h"

namespace hueloom {
namespace {

using Step = StatisticsHelper_New::Action_Page_Setting;

constexpr auto kSource = StatisticsHelper_New::Source_Page_Setting::page_settings;

void Report(Step step) {
  StatisticsHelper_New::Send_Page_Setting(step, StatisticsHelper_New::Object_Page_Setting::none, kSource);
}

// The report goes out first, so the tap is counted whatever `open` goes on to do. `open` is a
// plain function pointer, so a lambda passed here cannot capture anything.
void BindLink(Button* button, Step step, void (*open)()) {
  button->onClick.Add([step, open] {
    Report(step);
    open();
  });
}

bool CanCopyId() {
  return Application::platform() != RuntimePlatform::Ios;
}

// On iOS the copy icon is hidden, but the id text beside it is still a button, so the check is
// needed here as well.
void CopyId() {
  if (!CanCopyId()) return;
  SDKManager::Instance()->CopyToClipboard(SDKManager::Instance()->GetFPID());
  Panel_CommonTipView::ShowView("ID copied to clipboard", 2);
}

}  // namespace

void Panel_GameSetting::ShowView() {
  UIManager::Instance()->ShowWindow<Panel_GameSetting>();
}

void Panel_GameSetting::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void Panel_GameSetting::OnInit() {
  appVersionText->SetText(SDKManager::Instance()->GetAppVersion());
  closeBtn->onClick.Add(this, &Panel_GameSetting::OnClickClose);
  for (PaintSettingItem* item : m_items) {
    item->btn->onClick.Add(
        item, WhenUnlocked([item] { item->itemToggle->SetIsOn(item->userSwitch->Flip(kSource)); }));
  }
  BindLink(contactUs, Step::click_contact_us, [] { GameHelper::GotoEmail_ContactUs(); });
  BindLink(privacyPolicy, Step::click_privacy, [] { GameHelper::OpenUrl_PrivacyPolicy(); });
  BindLink(termsService, Step::click_terms, [] { GameHelper::OpenUrl_TermsService(); });
  BindLink(umpConsent, Step::click_ump, [] { UILogicController::Instance()->OpenUmpConsentView(); });
  btn_fpidCopy0->onClick.Add(&CopyId);
  btn_fpidCopy1->onClick.Add(&CopyId);
}

void Panel_GameSetting::OnBeforeShow(const UIWindowContextData&) {
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &Panel_GameSetting::RefreshRows);
  txt_fbid->SetText(SDKManager::Instance()->GetFPID());
  RefreshRows();
  Report(Step::show);
  btn_fpidCopy1->sceneObject()->SetActive(CanCopyId());
}

void Panel_GameSetting::OnBeforeHide(const UIWindowContextData&) {
  GameResponse::Common::onRefreshNetGlobalConfig.Remove(this);
}

// Runs on show and again after a configuration refresh, because the remote side decides whether
// long press is offered, what Show Numbers reads before the player's first change, and, for a GDPR
// user, whether the consent row appears.
void Panel_GameSetting::RefreshRows() {
  for (PaintSettingItem* item : m_items) {
    item->itemToggle->SetIsOnWithoutNotify(item->userSwitch->get());
    item->sceneObject()->SetActive(item->userSwitch->isOffered());
  }
  umpConsent->sceneObject()->SetActive(ServerConfigHelper::GetSettingUmpStatus() &&
                                       SDKManager::Instance()->IsGDPRUser());
}

// The Android back key ends here too, so one lock check covers both ways out, and a refused close
// is not reported.
void Panel_GameSetting::OnClickClose() {
  if (IsLock()) return;
  Hide();
  Report(Step::close);
}

void Panel_GameSetting::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::ScreenRightToCenter(contentPanel, m_BgMaskObj, std::move(onComplete));
}

void Panel_GameSetting::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::ScreenCenterToRight(contentPanel, m_BgMaskObj, std::move(onComplete));
}

}  // namespace hueloom
