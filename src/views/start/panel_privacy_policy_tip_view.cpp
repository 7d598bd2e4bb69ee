/*
 * Shows the consent notice and switches its body between two renderings of one sentence: at rest
 * the links are anchors, and while one is pressed they are plain coloured text with that link
 * highlighted. Both renderings come from BodyWith, so they share wording and argument order.
 * Confirming records the consent, turns personalized ads on and hides the window.
 */
#include "views/start/panel_privacy_policy_tip_view.h"

#include "account/game_helper.h"
#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "bridge/sdk_manager.h"
#include "framework/window/ui_manager.h"
#include "framework/window/ui_tween_helper.h"
#include "telemetry/statistics_helper_new.h"
#include "views/popups/check_to_show_pop_window_ctrl.h"
#include "widgets/text/link_image_text.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

using Reported = StatisticsHelper_New::Action_PrivacyPolicyTipView;

// The English text is itself the localization key, so an edit here changes which entry is looked
// up. The doubled backslashes put a backslash and an n into the key, not a line break.
constexpr const char* contentKey =
    "I have read and agree to the {0}.\\n\\nBy continuing, I confirm that I have read the {1} and "
    "acknowledge that "
    "my data will be processed in accordance with this policy.";
constexpr const char* hrefColor = "#3968FF";
constexpr const char* kPressedColor = "#e454a5";

// `target` is the identifier the text widget hands back when the link is touched, while `key` is
// the English label and its localization key in one.
struct Link {
  const char* key;
  const char* target;
  Reported click;
  void (*open)();
};

// In the order of the body's arguments.
constexpr Link kLinks[] = {
    {"Terms of Use", "TermsofUse", Reported::click_terms, GameHelper::OpenUrl_TermsService},
    {"Privacy Policy", "PrivacyPolicy", Reported::clikc_privacy, GameHelper::OpenUrl_PrivacyPolicy},
};

const UIResPathAttribute<Panel_PrivacyPolicyTipView> kWindow(
    "UI/Prefabs/Panel_PrivacyPolicyTipView/Panel_PrivacyPolicyTipView");

// Marks up the links in table order, so the terms fill {0} and the privacy policy fills {1}. A new
// entry in `kLinks` therefore needs an argument of its own in `contentKey`.
std::string BodyWith(const std::function<std::string(const Link&)>& markUp) {
  TextArgs links;
  for (const Link& link : kLinks) links.push_back(markUp(link));
  return LocalizeText(contentKey, links);
}

}  // namespace

void Panel_PrivacyPolicyTipView::BuildLayout(RectTransform* root) {
  using namespace kit;
  Root(root->sceneObject())
      .Add({
          Dialog(
              {
                  Art("logo_mark").Size(160),
                  Title("Welcome to Hueloom"),
                  Node("hrefTxt").As(hrefTxt).FontSize(38).TextColor(theme::kMuted).Align(Anchor::UpperLeft),
                  Space(4),
                  PillButton("I Understand").As("btn", btn),
              })
              .As("panel", panel),
      });
}

void Panel_PrivacyPolicyTipView::ShowView() {
  UIManager::Instance()->ShowWindow<Panel_PrivacyPolicyTipView>();
}

// The flag is stored first, so it is already set when the new-user step is checked.
void Panel_PrivacyPolicyTipView::SetAgreePrivacyPolicy() {
  GamePrefs::SetBool("hasAgreePrivacyPolicy", true);
  CheckToShowPopWindowCtrl::Instance()->CheckNewUserForceStep();
}

void Panel_PrivacyPolicyTipView::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void Panel_PrivacyPolicyTipView::OnInit() {
  hrefTxt->SetHerfColor(hrefColor);
  hrefTxt->onHrefClick.Add(this, &Panel_PrivacyPolicyTipView::OnLinkClick);
  hrefTxt->onPointDown = Bind(this, &Panel_PrivacyPolicyTipView::OnLinkPress);
  hrefTxt->onPointUp = Bind(this, &Panel_PrivacyPolicyTipView::RefreshTxt);
  btn->onClick.Add(this, WhenUnlocked([this] { OnConfirm(); }));
  // The language data may arrive while the notice is open, so the text is built now and once more
  // when loading ends.
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Add(this, &Panel_PrivacyPolicyTipView::RefreshTxt);
  RefreshTxt();
}

void Panel_PrivacyPolicyTipView::OnShow(const UIWindowContextData&) {
  StatisticsHelper_New::Send_PrivacyPolicyTipView(Reported::show);
}

void Panel_PrivacyPolicyTipView::OnAfterHide(const UIWindowContextData&) {
  UIManager::Instance()->DestroyWindow(this);
}

void Panel_PrivacyPolicyTipView::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::PopupOpen2(panel, m_BgMaskObj, std::move(onComplete));
}

void Panel_PrivacyPolicyTipView::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::PopupClose2(panel, m_BgMaskObj, std::move(onComplete));
}

void Panel_PrivacyPolicyTipView::RefreshTxt() {
  hrefTxt->SetSpecilText(BodyWith([](const Link& link) {
    return FormatText("<a href={0}>{1}</a>", {link.target, LocalizeText(link.key)});
  }));
}

// A press that hits no link comes without a target and changes nothing. For "PrivacyPolicy" the
// privacy label gets `kPressedColor` and the terms label stays in `hrefColor`, until the release
// brings the anchors back through RefreshTxt.
void Panel_PrivacyPolicyTipView::OnLinkPress(const std::optional<std::string>& target) {
  if (!target) return;
  hrefTxt->SetNormalText(BodyWith([&target](const Link& link) {
    return FormatText("<color={0}>{1}</color>",
                      {link.target == target ? kPressedColor : hrefColor, LocalizeText(link.key)});
  }));
}

void Panel_PrivacyPolicyTipView::OnLinkClick(const std::optional<std::string>& target) {
  for (const Link& link : kLinks) {
    // Compares text, not pointers. An empty optional equals no string, so a click without a target
    // skips both links, and since the targets differ, at most one link opens.
    if (link.target != target) continue;
    StatisticsHelper_New::Send_PrivacyPolicyTipView(link.click);
    link.open();
  }
}

// The consent is stored, and the new-user check it triggers has been called, before Hide begins to
// close the notice. Once hidden, the window is destroyed, so a later ShowView starts from a new
// one.
void Panel_PrivacyPolicyTipView::OnConfirm() {
  StatisticsHelper_New::Send_PrivacyPolicyTipView(Reported::click_understand);
  SetAgreePrivacyPolicy();
  SDKManager::Instance()->SetPersonalizedAds(true);
  Hide();
}

}  // namespace hueloom
