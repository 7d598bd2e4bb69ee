/*
 * Moves and scales the board for pans, zooms and tweens, measured against the pose recorded in
 * OnWake. Scale changes pass through ApplyScale, which also decides when the piece strip is asked
 * for. Pans, zooms and focus moves end in ClampPosition, while resets and ScaleTween do not clamp.
 * A zoom goes StartZoom, then DoScale any number of times, then EndZoom if soft edges were used,
 * because the later calls rely on the pivot that StartZoom stored.
 */
#include "jigsaw/input/board_view.h"

#include "engine/core/time.h"
#include "jigsaw/board/pjigsaw_controller.h"

namespace hueloom {
namespace {

constexpr float kMoveSeconds = 0.37f;
constexpr float kSpringSeconds = 0.2f;
// The piece strip shows above this much more than the first scale.
constexpr float kStripZoom = 0.02f;

bool Same(Vec3 a, Vec3 b) {
  return glm::distance(a, b) < 1e-5f;
}

}  // namespace

void BoardView::OnWake() {
  m_InitialPos = transform()->position();
  m_InitialScale = transform()->localScale();
  m_InitialLocalToWorldMatrix = transform()->localToWorld();
}

bool BoardView::IsInTweening() const {
  return IsFocusTweening() || IsResetTweening() || isScaleTweening() || IsClampScaleTweening();
}

void BoardView::ResetView() {
  Tweens::Kill(this);
  transform()->SetPosition(m_InitialPos);
  // No event is raised for the strip here, so its flag is cleared by hand below.
  ApplyScale(m_InitialScale, false);
  lastHandleScreenPos.reset();
  m_IsChunkListShow = false;
  m_wasZoomed = false;
}

void BoardView::ApplyScale(Vec3 newScale, bool checkShowChunkList) {
  transform()->SetLocalScale(newScale);
  const bool show = scale() > m_InitialScale.x + kStripZoom;
  // Raises only when the threshold is crossed: from a first scale of 1, going from 1.01 to 1.05
  // asks for the strip once, and further zooming stays quiet.
  if (!checkShowChunkList || show == m_IsChunkListShow) return;
  m_IsChunkListShow = show;
  PJigsawResponse::Jigsaw::onNeedShowOrHideChunkList.Raise({show});
}

void BoardView::MoveBy(Vec3 step) {
  transform()->SetPosition(transform()->position() + step);
  ClampPosition();
}

void BoardView::ClampPosition() {
  if (!clampInfo_11) return;
  const PJigsawController& board = *PJigsawController::Instance();
  const Vec2 halfSize = board.renderSize * board.root->localScale().x / 2.0f;
  // The limits widen by what the scale adds to half the board. With a half width of 4, scale 2
  // adds 4 and turns -5.5 to 5.5 into -9.5 to 9.5. Below scale 1 the room is negative and the
  // range narrows.
  const Vec2 room = (Vec2(transform()->localScale()) - 1.0f) * halfSize;
  Vec3 position = transform()->position();
  position.x = Clamp(position.x, clampInfo_11->left - room.x, clampInfo_11->right + room.x);
  position.y = Clamp(position.y, clampInfo_11->down - room.y, clampInfo_11->up + room.y);
  transform()->SetPosition(position);
}

void BoardView::StartZoom(Vec2 screenPivot) {
  StopClampScaleTeeen();
  // The same point is kept in world and in board space, so that each later scale can tell how far
  // it has drifted.
  m_ZoomStartPivotWorldPos = PJigsawController::Instance()->ScreenPosToWorldPos(screenPivot);
  m_ZoomStartPivotLocalPos = transform()->InverseTransformPoint(m_ZoomStartPivotWorldPos);
  lastHandleScreenPos = screenPivot;
}

float BoardView::ScaleSpeed(bool softEdges) const {
  const float depth = InverseLerp(scaleMin, scaleMax, scale());
  // Squaring the depth keeps the speed low for longer: halfway between the limits it is 0.375 with
  // the default values, not 0.45.
  const float speed = Lerp(scaleSpeed_Min, scaleSpeed_Max, depth * depth);
  // With the default limits the soft range runs from 0.6 to 17. At 13.5, halfway from 10 to 17,
  // half the speed is left.
  if (softEdges && scale() >= scaleMax) return speed * (1 - InverseLerp(scaleMax, scaleEdgeMax(), scale()));
  if (softEdges && scale() <= scaleMin) return speed * 0.5f * InverseLerp(scaleEdgeMin(), scaleMin, scale());
  return speed;
}

void BoardView::DoScale(float pixels, bool softEdges) {
  const float wanted = scale() + ScaleSpeed(softEdges) * pixels * Time::deltaTime();
  ApplyScale(
      Vec3(softEdges ? Clamp(wanted, scaleEdgeMin(), scaleEdgeMax()) : Clamp(wanted, scaleMin, scaleMax)),
      true);
  CorrectPositionOnScale();
  m_wasZoomed = true;
}

void BoardView::CorrectPositionOnScale() {
  // A pivot at world x 2 on an unscaled board at 0 lies at 4 after scaling to 2, so the board
  // moves by -2. MoveBy clamps the result, so near the limits the pivot may still slip.
  MoveBy(m_ZoomStartPivotWorldPos - transform()->TransformPoint(m_ZoomStartPivotLocalPos));
}

void BoardView::EndZoom() {
  const float from = scale();
  // Strictly inside the limits there is nothing to spring back from. A scale of 13.5 returns to 10
  // and one of 0.8 to 1, about the pivot of the zoom that just ended.
  if (from > scaleMin && from < scaleMax) return;
  const auto step = [this, from](float t) {
    ApplyScale(Vec3(Lerp(from, Clamp(from, scaleMin, scaleMax), t)), true);
    CorrectPositionOnScale();
  };
  Play(m_ClampScaleTween, kSpringSeconds, step, {});
}

void BoardView::Play(Tween& slot, float duration, std::function<void(float)> step, Action onFinish) {
  slot = TweenProgress(this, duration, std::move(step)).OnComplete([&slot, onFinish = std::move(onFinish)] {
    // Cleared before the callback, so that a tween which the callback starts in the same slot is
    // not wiped afterwards.
    slot = {};
    if (onFinish) onFinish();
  });
}

void BoardView::TweenFocusWithScaleOnScreenPos(Vec2 screenPos, float focusScale, Action onFinish) {
  const Vec3 world = PJigsawController::Instance()->ScreenPosToWorldPos(screenPos);
  TweenFocusWithScale(transform()->InverseTransformPoint(world), focusScale, std::move(onFinish));
}

void BoardView::TweenFocusWithScale(Vec3 localPos, float focusScale, Action onFinish) {
  const Vec3 atFirstPose = m_InitialLocalToWorldMatrix * Vec4(localPos, 1);
  // From a first pose at the origin with scale 1, the local point (2, 1) at focus scale 3 gives
  // (-6, -3), which puts the point at world 0, 0.
  const Vec3 target = (m_InitialPos - atFirstPose) * Vec3(focusScale, focusScale, 1);
  m_wasZoomed = true;
  StopClampScaleTeeen();
  m_FocusTween.Kill();
  const auto step = [=, this, from = transform()->position(),
                     fromScale = transform()->localScale()](float t) {
    transform()->SetPosition(Lerp(from, target, t));
    ApplyScale(Lerp(fromScale, Vec3(focusScale), t), true);
    // Comes last because the limits depend on the scale just applied. A point near the board's
    // edge may therefore end off the middle.
    ClampPosition();
  };
  Play(m_FocusTween, kMoveSeconds, step, std::move(onFinish));
}

void BoardView::ScaleTween(float targetScale, float duration, Action onFinish) {
  m_wasZoomed = true;
  m_ScaleTween.Kill();
  const auto step = [=, this, fromScale = transform()->localScale()](float t) {
    ApplyScale(Lerp(fromScale, Vec3(targetScale), t), true);
  };
  Play(m_ScaleTween, duration, step, std::move(onFinish));
}

void BoardView::TweenResetView(Action onFinish) {
  TweenResetView(kMoveSeconds, std::move(onFinish));
}

void BoardView::TweenResetView(float duration, Action onFinish) {
  TweenReset(m_InitialScale, duration, std::move(onFinish));
}

void BoardView::TweenResetViewWithChunkListShow(Action onFinish) {
  // With a first scale of 1 this ends at 1.1, past the 1.02 at which the strip shows.
  TweenReset(m_InitialScale + 0.1f, 0.35f, std::move(onFinish));
}

void BoardView::TweenReset(Vec3 targetScale, float duration, Action onFinish) {
  const Vec3 from = transform()->position();
  const Vec3 fromScale = transform()->localScale();
  // Without a move to make there is no tween whose end could run the callback.
  if (Same(from, m_InitialPos) && Same(fromScale, targetScale)) {
    if (onFinish) onFinish();
    return;
  }
  StopClampScaleTeeen();
  // An earlier reset plays on, because someone may be waiting for its end.
  const auto step = [=, this](float t) {
    ApplyScale(Lerp(fromScale, targetScale, t), true);
    transform()->SetPosition(Lerp(from, m_InitialPos, t));
  };
  Play(m_ResetTween, duration, step, std::move(onFinish));
}

}  // namespace hueloom
