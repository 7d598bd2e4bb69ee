/*
 * Blocks the screen with a tinted panel and, if asked, a spinner and a text. ShowView opens the
 * window and then sets it up directly, with one timer that reveals the close button and another
 * that hides the mask. The button, the second timer and a return to the app can each end it.
 */
#include "views/common/panel_loading_mask.h"

#include "framework/window/ui_manager.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

const UIResPathAttribute<Panel_LoadingMask> kWindow("UI/Prefabs/LoadingView/Panel_LoadingMask");

Routine After(float seconds, Action action) {
  co_await Seconds(seconds);
  // Called unchecked, so the action must not be empty.
  action();
}

}  // namespace

void Panel_LoadingMask::BuildLayout(RectTransform* root) {
  using namespace kit;
  Root(root->sceneObject())
      .Add({
          Box(theme::kInk.WithAlpha(0.6f)).As("panel", panel),
          Card({
                   Spinner().As("rect_loading", rect_loading),
                   Label("Please wait!").Width(520).As("noticeTip", noticeTip),
               })
              .Pad(64)
              .Gap(32)
              .As("card", card),
          SafeArea({
              IconButton("icon_close")
                  .At(Anchor::UpperRight, theme::kMargin, theme::kMargin)
                  .As("btn_close", btn_close),
          }),
      });
}

void Panel_LoadingMask::ShowView(bool showLoading, bool showTxt, float closeBtnInterval,
                                 float closeViewInterval, float bgAlpha, bool closewhenAppResume,
                                 const std::string& tipStr) {
  Panel_LoadingMask* const mask = UIManager::Instance()->ShowWindow<Panel_LoadingMask>();
  // With neither spinner nor text the card would be an empty box, so only the panel stays.
  mask->card->SetActive(showLoading || showTxt);
  mask->rect_loading->SetActive(showLoading);
  mask->noticeTip->sceneObject()->SetActive(showTxt);
  LocalizationMethodExtends::SetLocalizationText(mask->noticeTip, tipStr.empty() ? "Please wait!" : tipStr);
  // Waiting 0 or less means that the button never appears; for the timer below it means that the
  // mask doesn't close by itself.
  mask->RestartTimer(mask->m_closeButtonTimer, closeBtnInterval,
                     [mask] { mask->btn_close->sceneObject()->SetActive(true); });
  mask->RestartTimer(mask->m_autoCloseTimer, closeViewInterval, &HideView);
  mask->panel->SetAlpha(bgAlpha);
  // Set after ShowWindow, because OnBeforeShow turns the flag off.
  mask->closewhenAppResume = closewhenAppResume;
}

void Panel_LoadingMask::HideView() {
  UIManager::Instance()->HideWindow<Panel_LoadingMask>();
}

void Panel_LoadingMask::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup2;
}

void Panel_LoadingMask::OnInit() {
  // Added once here; in OnBeforeShow each show would add another listener.
  btn_close->onClick.Add(this, &HideView);
}

void Panel_LoadingMask::OnBeforeShow(const UIWindowContextData&) {
  btn_close->sceneObject()->SetActive(false);
  closewhenAppResume = false;
}

void Panel_LoadingMask::OnAppPause(bool paused) {
  if (!paused && closewhenAppResume) Hide();
}

void Panel_LoadingMask::RestartTimer(RoutineHandle& timer, float seconds, Action action) {
  if (seconds <= 0) return;
  // Shown for 10 seconds and again 8 seconds later, the mask would otherwise be hidden by the
  // first timer, 2 seconds into the second show.
  timer.Stop();
  timer = StartRoutine(After(seconds, std::move(action)));
}

}  // namespace hueloom
