/*
 * Moves the two panels by tweening their anchored height. Top panel movements go through Run,
 * while the bottom panel keeps its tween in bottomAni so that a new movement can replace it.
 */
#include "views/play/game_view_panels.h"

#include "engine/ui/ui_tweens.h"

namespace hueloom {
namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kTopSeconds = 0.4f;
constexpr float kHideSeconds = 0.4f;

Tween Run(Tween movement, bool ani, Action onfinish) {
  movement.OnComplete(std::move(onfinish));
  // Completing after the callback is attached makes an unanimated movement finish, and report it,
  // at once.
  if (!ani) movement.Complete();
  return movement;
}

}  // namespace

Tween GameViewPanels::GetTopPanelShowAni(float seconds) const {
  return TweenAnchorPosY(rect_topPanel, 0, seconds);
}

void GameViewPanels::ShowTopPanel(bool ani, Action onfinish) {
  Run(GetTopPanelShowAni(kTopSeconds), ani, std::move(onfinish));
}

void GameViewPanels::HideTopPanel(bool ani, Action onfinish) {
  Run(TweenAnchorPosY(rect_topPanel, rect_topPanel->size().y, kTopSeconds), ani, std::move(onfinish));
}

// 0 when fully shown and 1 when hidden. With a height of 300 and a position of -75 the share is
// 0.25, so showing takes 0.3 * 0.25 = 0.075 seconds and hiding 0.4 * 0.75 = 0.3.
float GameViewPanels::HiddenShare() const {
  return InverseLerp(0, -rect_bottomPanel->size().y, rect_bottomPanel->anchoredPosition().y);
}

void GameViewPanels::ShowBottomPanel(bool ani, Action onfinish) {
  MoveBottomPanel(0, ani ? kShowSeconds * HiddenShare() : 0, std::move(onfinish));
}

void GameViewPanels::HideBottomPanel(bool ani, Action onfinish) {
  MoveBottomPanel(-rect_bottomPanel->size().y, ani ? kHideSeconds * (1 - HiddenShare()) : 0,
                  std::move(onfinish));
}

void GameViewPanels::MoveBottomPanel(float y, float seconds, Action onfinish) {
  StopBottomAni();
  bottomAni = TweenAnchorPosY(rect_bottomPanel, y, seconds).OnComplete(std::move(onfinish));
  if (seconds <= 0) bottomAni.Complete();
}

void GameViewPanels::PlayExit(Action onfinish) {
  HideBottomPanel(true);
  HideTopPanel(true, std::move(onfinish));
}

}  // namespace hueloom
