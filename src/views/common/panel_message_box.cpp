/*
 * Fills a dialog from a request and turns each click, mask tap or back press into an answer.
 * OnBeforeShow copies the request out of the show data, and the input handlers pass one of its
 * immediate callbacks to Answer. Answer has CloseSelf record the close type and hide the window if
 * the request allows it, then runs the callback. OnAfterHide reads the recorded type to choose the
 * deferred callback, so the type must be set before the hide starts.
 */
#include "views/common/panel_message_box.h"

#include "framework/window/ui_manager.h"
#include "framework/window/ui_tween_helper.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

constexpr const char* DEFAULTOK = "Confirm";
constexpr const char* DEFAULTNO = "Cancel";
constexpr float kTitleSize = 52;

const UIResPathAttribute<Panel_MessageBox> kWindow("UI/Prefabs/Common/Panel_MessageBox");

// Size and visibility are written on each call, so one request's font size does not carry over to
// the next. A size below 1 selects the usual one: a title with size 0 gets 52, one with size 40
// keeps 40.
void ShowText(Text* label, const std::string& text, int fontSize, float usualSize) {
  label->sceneObject()->SetActive(!text.empty());
  label->SetText(text);
  label->SetFontSize(fontSize < 1 ? usualSize : fontSize);
}

void LabelButton(SceneObject* button, const std::string& key, const char* usualKey) {
  LocalizationMethodExtends::SetLocalizationText(button->GetComponentInChildren<Text>(true),
                                                 key.empty() ? usualKey : key);
}

}  // namespace

void Panel_MessageBox::BuildLayout(RectTransform* root) {
  using namespace kit;
  Root(root->sceneObject())
      .Add({
          Dialog({
                     Space(40),
                     Value({}, kTitleSize).As("lb_title", lb_title),
                     Value({}, theme::kBodySize, theme::kMuted).As("lb_content", lb_content),
                     Space(8),
                     Row({
                             PillButton(DEFAULTNO, Style::Soft).Grow().As("btn2_no", btn2_no),
                             PillButton(DEFAULTOK).Grow().As("btn2_ok", btn2_ok),
                         })
                         .As("btn2_root", btn2_root),
                     PillButton(DEFAULTOK).Hidden().As("btn1_ok", btn1_ok),
                     CloseButton().As("closeBtn", closeBtn),
                 })
              .With<CanvasGroup>()
              .As("content", content),
      });
}

void Panel_MessageBox::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup2;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

// The close type is reset before the early return, because CloseSelf can leave one behind when the
// window stays open. Without a request under the key, the labels and buttons stay as they were.
void Panel_MessageBox::OnBeforeShow(const UIWindowContextData& showData) {
  m_request = showData.Get<MessageBoxContent>(kContentKey);
  m_CloseType = CloseType::None;
  if (!showData.ContainsKey(kContentKey)) return;

  ShowText(lb_title, m_request.title, m_request.titleFontSize, kTitleSize);
  ShowText(lb_content, m_request.content, m_request.conentFontSize, theme::kBodySize);
  btn1_ok->SetActive(m_request.okBtnOnly);
  btn2_root->SetActive(!m_request.okBtnOnly);
  // The OK text goes to whichever OK button this request shows. The other keeps its old label,
  // unseen, until a request needs it.
  LabelButton(m_request.okBtnOnly ? btn1_ok : btn2_ok, m_request.btnOkStrKey, DEFAULTOK);
  LabelButton(btn2_no, m_request.btnNoStrKey, DEFAULTNO);
  closeBtn->SetActive(m_request.showCloseBtn);
}

void Panel_MessageBox::OnAfterHide(const UIWindowContextData&) {
  // The callback may show the next request.
  const MessageBoxContent request = std::exchange(m_request, {});
  // Both members are emptied before a callback runs. Clearing them afterwards would wipe a request
  // that the callback had just shown.
  const CloseType closeType = std::exchange(m_CloseType, CloseType::None);
  if (closeType == CloseType::OK && request.onOkClick_later) request.onOkClick_later();
  if (closeType == CloseType::No && request.onNoClick_later) request.onNoClick_later();
}

// Buttons are told apart by object identity. What is neither an OK nor the No button, such as
// closeBtn, counts as backing out and has no deferred callback.
void Panel_MessageBox::OnClickButton(SceneObject* buttonObject) {
  if (buttonObject == btn1_ok || buttonObject == btn2_ok) {
    Answer(CloseType::OK, m_request.onOkClick);
  } else if (buttonObject == btn2_no) {
    Answer(CloseType::No, m_request.onNoClick);
  } else {
    Answer(CloseType::None, m_request.onAndroidOrBackClcik);
  }
}

// The background flag decides whether the tap counts as an answer. Whether the window then hides
// is still up to autoCloseWhenClickButton, in CloseSelf.
void Panel_MessageBox::OnClickBgMask() {
  if (m_request.autoCloseWhenClickBg) Answer(CloseType::None, m_request.onAndroidOrBackClcik);
}

void Panel_MessageBox::OnAndroidBackDown() {
  if (!IsLock()) Answer(CloseType::None, m_request.onAndroidOrBackClcik);
}

void Panel_MessageBox::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::PopupOpen(content, m_BgMaskObj, WindowProperty().bgMaskAlpha, std::move(onComplete));
}

void Panel_MessageBox::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::PopupClose(content, m_BgMaskObj, std::move(onComplete));
}

// When the window stays open, the type waits for the next hide and a later answer replaces it: OK
// followed by closeBtn ends as None, so onOkClick_later does not run.
void Panel_MessageBox::CloseSelf(CloseType closeType) {
  m_CloseType = closeType;
  if (m_request.autoCloseWhenClickButton) Hide();
}

// A copy, as closing may clear the request that holds the callback.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Panel_MessageBox::Answer(CloseType closeType, Action callback) {
  CloseSelf(closeType);
  if (callback) callback();
}

}  // namespace hueloom
