/*
 * Plays the launch screen's entrance and asks for the next scene once the animation has ended. The
 * instance is published on waking and its parent survives the scene change, so later code can
 * still reach the screen and release it.
 */
#include "app/launch/panel_enter_game.h"

#include "app/startup/game_manager.h"
#include "app/state/global_data.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_tweens.h"

namespace hueloom {

void Panel_EnterGame::Release() {
  Destroy(sceneObject()->parent());
}

void Panel_EnterGame::OnWake() {
  World::KeepAcrossScenes(sceneObject()->parent());
  s_instance = this;
}

void Panel_EnterGame::OnFirstFrame() {
  tip->SetText(GlobalData::GetLanchSlogan());
  PlayShowAni([] { Scene::Load(GameManager::kSceneName); });
}

void Panel_EnterGame::PlayShowAni(Action onFinish) {
  // Read before the panel is moved 300 down, because the tween must end where the layout put it.
  const float restingY = movePanel->anchoredPosition().y;
  bg_canvasGroup->SetAlpha(0);
  movePanel->SetAnchoredPosition(kVertical, restingY - 300);
  Sequence(this)
      .Insert(0, TweenFade(bg_canvasGroup, 1, 0.8f).SetEase(Ease::InQuad))
      .Insert(0, TweenAnchorPosY(movePanel, restingY, 1.2f).SetEase(Ease::OutCirc))
      .SetRealTime()
      .OnComplete(std::move(onFinish));
}

}  // namespace hueloom
