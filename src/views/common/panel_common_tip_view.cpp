/*
 * Shows a short text that fades and slides in, stays and leaves by itself. ShowView passes text
 * and time straight to ShowTip, which sizes the toast and starts one tween sequence for the whole
 * show. That sequence also ends the show: its completion hides the window, and an early dismissal
 * merely completes it sooner.
 */
#include "views/common/panel_common_tip_view.h"

#include "engine/input/input.h"
#include "engine/ui/ui_tweens.h"
#include "framework/util/game_util.h"
#include "framework/window/ui_manager.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

constexpr float kUsualShowTime = 2;
constexpr float kEnterTime = 0.25f;
constexpr float kExitTime = 0.15f;
// Counted from the start of the sequence, entrance included.
constexpr float kDismissableAfter = 2;
constexpr float kHiddenY = -70;
constexpr float kNarrowWidth = 300;
constexpr float kWideWidth = 700;

const UIResPathAttribute<Panel_CommonTipView> kWindow("UI/Prefabs/Common/Panel_CommonTipView");

}  // namespace

void Panel_CommonTipView::BuildLayout(RectTransform* root) {
  using namespace kit;
  Root(root->sceneObject())
      .Untouchable()
      .Add({
          Stack({
                    Row({Value({}, 40, theme::kCard).Width(kWideWidth).As("tip", tip)})
                        .Pad(48, 32)
                        .Background(theme::kInk.WithAlpha(0.94f), theme::kSheetRadius)
                        .As("content", content)
                        .As(canvasGroup),
                })
              .Height(0)
              .At(Anchor::LowerCenter, 0, 480),
      });
}

void Panel_CommonTipView::ShowView(const std::string& tipStr, float showTime) {
  UIManager::Instance()->GetWindow<Panel_CommonTipView>(true, true)->ShowTip(tipStr, showTime);
}

void Panel_CommonTipView::CheckToShowView(const std::string& tipStr) {
  if (tipStr.empty() || UIManager::Instance()->IsWindowShown<Panel_CommonTipView>()) return;
  ShowView(tipStr, kUsualShowTime);
}

bool Panel_CommonTipView::CheckToShowNoNetWorkTip() {
  if (GameUtil::IsNetworkAvailable()) return false;
  CheckToShowView(FormatText("{0}\n<size=30>{1}</size>", {LocalizeText("No Internet Connection"),
                                                          LocalizeText("Please try again later.")}));
  // True even if the tip was dropped because another toast is on screen: the answer is about the
  // network, not the tip.
  return true;
}

void Panel_CommonTipView::HideView() {
  UIManager::Instance()->HideWindow<Panel_CommonTipView>();
}

void Panel_CommonTipView::ShowTip(const std::string& tipStr, float showTime) {
  LocalizationMethodExtends::SetLocalizationText(tip, tipStr);
  // Measured after the text is set, since it depends on it. There are just two widths: a text 280
  // wide gets 300, one 320 wide gets 700.
  const float width = tip->preferredWidth() < kNarrowWidth ? kNarrowWidth : kWideWidth;
  LayoutElement* const element = tip->sceneObject()->GetOrAddComponent<LayoutElement>();
  element->SetMinWidth(width);
  element->SetPreferred(kHorizontal, width);
  PlayShowAnimation(showTime > 0 ? showTime : kUsualShowTime);
}

void Panel_CommonTipView::OnInitProperty(UIWindowProperty& property) {
  // In the highest layer, so that what it says is seen also over a loading screen or a reward.
  property.windowType = UIWindowType::Top3;
}

void Panel_CommonTipView::OnUpdate() {
  if (Input::touchCount() > 0) DismissEarly();
}

void Panel_CommonTipView::OnAndroidBackDown() {
  if (!IsLock()) DismissEarly();
}

void Panel_CommonTipView::OnBeforeHide(const UIWindowContextData&) {
  // When the toast is hidden from outside, as by HideView, the sequence would otherwise run on,
  // allow dismissal again and call Hide a second time.
  CanHideNow = false;
  showViewTween.Kill();
}

void Panel_CommonTipView::PlayShowAnimation(float showTime) {
  // The old sequence has to go first, or its completion would hide the new toast halfway through.
  showViewTween.Kill();
  CanHideNow = false;
  canvasGroup->SetAlpha(0);
  content->SetAnchoredPosition(kVertical, kHiddenY);

  // With a show time of 2 the exit starts at 2.25 and ends at 2.4, so a touch can cut it short
  // from 2 on. With 1 it all ends at 1.4 and no dismissal is scheduled.
  const float exitAt = kEnterTime + showTime;
  Sequence sequence(this);
  sequence.Insert(0, TweenFade(canvasGroup, 1, kEnterTime))
      .Insert(0, TweenAnchorPosY(content, 0, kEnterTime))
      .Insert(exitAt, TweenFade(canvasGroup, 0, kExitTime))
      .Insert(exitAt, TweenAnchorPosY(content, kHiddenY, kExitTime));
  // A short toast must not linger, unseen, until it could have been dismissed.
  if (kDismissableAfter < exitAt + kExitTime)
    sequence.InsertCallback(kDismissableAfter, [this] { CanHideNow = true; });
  showViewTween = sequence.OnComplete([this] { Hide(); });
}

void Panel_CommonTipView::DismissEarly() {
  // Complete, not Kill: the completion callback is what hides the window. The flag keeps the touch
  // that brought up the toast from closing it at once.
  if (CanHideNow) showViewTween.Complete();
}

}  // namespace hueloom
