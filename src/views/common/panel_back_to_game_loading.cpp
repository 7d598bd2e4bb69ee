/*
 * Carries the delay and the action through the window's context data to OnShow, which starts a
 * routine that waits, runs the action behind the cover and then hides it.
 */
#include "views/common/panel_back_to_game_loading.h"

#include "engine/kit/kit.h"
#include "framework/window/ui_manager.h"

namespace hueloom {
namespace {

constexpr const char* kIntervalKey = "closeViewInterval";
constexpr const char* kActionKey = "actionOnClose";

const UIResPathAttribute<Panel_BackToGameLoading> kWindow("UI/Prefabs/Panel_loading/Panel_BackToGameLoading");

}  // namespace

void Panel_BackToGameLoading::BuildLayout(RectTransform* root) {
  using namespace kit;
  Root(root->sceneObject())
      .Add({Box(theme::kPaper), Column({Art("logo_mark").Size(220), Spinner()}).Gap(64)});
}

void Panel_BackToGameLoading::ShowView(Action actionOnClose, float closeViewInterval) {
  UIManager::Instance()->ShowWindow<Panel_BackToGameLoading>(
      UIWindowContextData()
          .Add(kIntervalKey, closeViewInterval)
          .AddAction(kActionKey, std::move(actionOnClose)));
}

void Panel_BackToGameLoading::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Top3;
}

void Panel_BackToGameLoading::OnShow(const UIWindowContextData& showData) {
  // The half second applies only if the key is missing; ShowView sets it on each call.
  StartRoutine(WaitAndClose(showData.Get<float>(kIntervalKey, 0.5f), showData.GetAction(kActionKey)));
}

Routine Panel_BackToGameLoading::WaitAndClose(float seconds, Action actionOnClose) {
  co_await Seconds(seconds);
  if (actionOnClose) actionOnClose();
  // Leaves the action's change a moment to appear before the cover goes. The wait is in real time,
  // so it ends even if the action has stopped game time.
  co_await RealSeconds(0.1);
  Hide();
}

}  // namespace hueloom
