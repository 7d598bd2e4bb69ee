/*
 * Asks a question with two buttons and reports the choice through the action in
 * CommonDownPopViewData. The data travels in the window's context to OnBeforeShow, which keeps it
 * in `viewData` and fills in the texts. Buttons, backdrop and back key all end in Answer.
 */
#include "views/common/panel_common_down_pop_view.h"

#include "framework/window/ui_manager.h"
#include "framework/window/ui_tween_helper.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

constexpr const char* kDataKey = "data";

const UIResPathAttribute<Panel_CommonDownPopView> kWindow("UI/Prefabs/Common/Panel_CommonDownPopView");

}  // namespace

void Panel_CommonDownPopView::BuildLayout(RectTransform* root) {
  using namespace kit;
  Root(root->sceneObject())
      .Add({
          Sheet({
                    Title({}).As("title", title),
                    Space(8),
                    PillButton("OK", Style::Danger).As("okBtn", okBtn).As(okBtnTxt),
                    PillButton("No", Style::Soft).As("noBtn", noBtn).As(noBtnTxt),
                })
              .As("content", content),
      });
}

void Panel_CommonDownPopView::ShowView(CommonDownPopViewData data) {
  UIManager::Instance()->ShowWindow<Panel_CommonDownPopView>(
      UIWindowContextData().Add(kDataKey, std::move(data)));
}

// Closes the sheet without going through Answer, so this path doesn't call the action.
void Panel_CommonDownPopView::HideView() {
  UIManager::Instance()->HideWindow<Panel_CommonDownPopView>();
}

void Panel_CommonDownPopView::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup2;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void Panel_CommonDownPopView::OnBeforeShow(const UIWindowContextData& showData) {
  // Replaced before the key is checked, so that an earlier question's action can't survive into
  // this show. Without data the texts stay as they were.
  viewData = showData.Get<CommonDownPopViewData>(kDataKey);
  if (!showData.ContainsKey(kDataKey)) return;
  LocalizationMethodExtends::SetLocalizationText(title, viewData.title);
  LocalizationMethodExtends::SetLocalizationText(okBtnTxt, viewData.okBtnStr);
  LocalizationMethodExtends::SetLocalizationText(noBtnTxt, viewData.noBtnStr);
}

void Panel_CommonDownPopView::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::SheetOpen(content, m_BgMaskObj, std::move(onComplete));
}

void Panel_CommonDownPopView::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::SheetClose(content, m_BgMaskObj, std::move(onComplete));
}

void Panel_CommonDownPopView::Answer(bool isConfirmed) {
  if (IsLock()) return;
  // The action is taken out of `viewData` before it runs. A second answer then finds nothing to
  // call, and if the action itself hides the sheet, OnAfterHide can clear `viewData` without
  // destroying the function that is still running.
  if (const auto action = std::exchange(viewData.action, {})) action(isConfirmed);
  Hide();
}

}  // namespace hueloom
