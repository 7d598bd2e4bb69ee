/*
 * Leads the player through switching the numbers off and on again. ShowGuide moves the real button
 * into the overlay and listens for setting changes; each change of the show-number setting
 * finishes the current step, fades the tip out and then shows the next tip or hides the overlay.
 * OnAfterHide undoes the set-up, so every way of hiding gives the button back. The status field
 * decides what a change means.
 */
#include "views/guide/hide_number_guide_comp.h"

#include "app/config/server_config_helper.h"
#include "app/events/ui_bridge.h"
#include "app/state/game_prefs.h"
#include "engine/ui/ui_tweens.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "telemetry/statistics_helper_new.h"
#include "views/play/panel_special_jigsaw_game_view.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

using GuideAction = StatisticsHelper_New::Action_ShowNumber_Guide;

constexpr const char* kFinishedKey = "ShowNumberGuide_HasFinish";
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void HideNumberGuideComp::OnInit() {
  m_ShowNumberGuide_HasFinish = GamePrefs::GetBool(kFinishedKey);
  Hide(false);
}

bool HideNumberGuideComp::CanShowShowNumberGuideUI() const {
  const int puzzlesNeeded = ServerConfigHelper::GetShowNumGuideConfig();
  // The mere presence of the status key rules the guide out, whatever its value. A negative count
  // from the server turns the guide off, and 0 admits everyone; with 3, a player with 2 finished
  // pictures still waits.
  return !m_ShowNumberGuide_HasFinish && !GamePrefs::HasKey(GamePrefsKey::ShowNumberStatus) &&
         Panel_SpecialJigsawGameView::m_GameSettingStatus_ShowNumber && puzzlesNeeded >= 0 &&
         DataHelper::GetAllFinishPicCount() >= puzzlesNeeded;
}

void HideNumberGuideComp::ShowGuide(float topHeight, float bottomHeight, RectTransform* button,
                                    Action onfinish) {
  guideFinish = std::move(onfinish);
  settingItem = button;
  orgin_parent = button->parent();
  // The button keeps its place on screen under the new parent, which OnAfterHide reverses with the
  // parent saved above.
  button->SetParent(settingRoot, true);
  fingerRect->SetPosition(button->worldCenter());
  topBg->SetSizeWithCurrentAnchors(kVertical, topHeight);
  bottomBg->SetSizeWithCurrentAnchors(kVertical, bottomHeight);

  status = ShowNumberGuideStatus::step1;
  Show(false);
  UIBridge::onSettingValueChanged.Add(this, &HideNumberGuideComp::OnSettingValueChanged);
  ShowGuideStepUI();
}

void HideNumberGuideComp::ShowGuideStepUI() {
  const bool first = status == ShowNumberGuideStatus::step1;
  tip->SetText(first ? "Click to hide the numbers on the puzzle pieces." : "Click again to unhide numbers.");
  // The enum's order gives the reported number: step1 is 1 and step2 is 2.
  StatisticsHelper_New::Send_ShowNumber_Guide(GuideAction::show, static_cast<int>(status));
  StopAni();
  canvasGroup_tip->SetAlpha(0);
  // The hand appears only once the tip is fully visible.
  seq = TweenFade(canvasGroup_tip, 1, kFadeSeconds).OnComplete(Bind(this, [this] {
    fingerRect->sceneObject()->SetActive(true);
  }));
}

void HideNumberGuideComp::OnSettingValueChanged(const SettingValueChangedArgs& args) {
  if (args.settingType == SettingValueChangedArgs::SettingType::showNumber) TryToFinishGuideStep();
}

void HideNumberGuideComp::TryToFinishGuideStep() {
  // Changes after the second step, while the tip is still fading out, are ignored.
  if (status == ShowNumberGuideStatus::none) return;
  StatisticsHelper_New::Send_ShowNumber_Guide(GuideAction::finish, static_cast<int>(status));
  if (status == ShowNumberGuideStatus::step1) {
    // Advanced before the fade, so a tap during it already counts for step 2; PlayTipOut then
    // kills the sequence that would have shown the second tip.
    status = ShowNumberGuideStatus::step2;
    return PlayTipOut([this] { ShowGuideStepUI(); });
  }
  status = ShowNumberGuideStatus::none;
  m_ShowNumberGuide_HasFinish = true;
  // Saved before the fade, so leaving during it does not bring the guide back.
  GamePrefs::SetBool(kFinishedKey, true);
  GamePrefs::Save();
  PlayTipOut([this] { Hide(false); });
}

void HideNumberGuideComp::PlayTipOut(Action then) {
  StopAni();
  fingerRect->sceneObject()->SetActive(false);
  // The fade takes 0.4 s, with the light starting halfway at 0.2 s, and the pause adds 0.6 s, so
  // `then` runs after 1 s.
  seq = Sequence(this)
            .Append(TweenFade(canvasGroup_tip, 0, kFadeSeconds))
            .InsertCallback(0.2f, [] { PJigsawController::Instance()->TweenFlowLight(); })
            .AppendInterval(0.6f)
            .OnComplete(std::move(then));
}

void HideNumberGuideComp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  UIBridge::onSettingValueChanged.Remove(this);
  StopAni();
  status = ShowNumberGuideStatus::none;
  // Emptied before the call, so that hiding again cannot run it twice.
  if (const Action finish = std::exchange(guideFinish, nullptr)) finish();
  if (RectTransform* button = std::exchange(settingItem, nullptr)) {
    button->SetParent(orgin_parent, true);
    // Reparenting puts the button last among its siblings, so its place at the front is restored.
    button->SetAsFirstSibling();
  }
}

}  // namespace hueloom
