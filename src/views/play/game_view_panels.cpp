#include "views/play/game_view_panels.h"

#include "engine/ui/ui_tweens.h"

namespace hueloom {
namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.4f;

}  // namespace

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
  bottomAni.Kill();
  bottomAni = TweenAnchorPosY(rect_bottomPanel, y, seconds).OnComplete(std::move(onfinish));
  if (seconds <= 0) bottomAni.Complete();
}

void GameViewPanels::PlayExit(Action onfinish) {
  HideBottomPanel(true);
  TweenAnchorPosY(rect_topPanel, rect_topPanel->size().y, kHideSeconds).OnComplete(std::move(onfinish));
}

}  // namespace hueloom
