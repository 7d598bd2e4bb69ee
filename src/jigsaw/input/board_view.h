#pragma once

#include <optional>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace hueloom {

// How far the board may be moved at scale 1, in world units.
struct ClampInfo {
  float left = -5.5f;
  float right = 5.5f;
  float up = 6.5f;
  float down = -5;
};

// Where the board is and how large. The camera stands still: all panning and zooming is the pose of this
// object. It holds the limits and the moves that the game makes by itself; PJigsawDragCtrl adds the fingers.
class BoardView : public Component {
 public:
  std::optional<ClampInfo> clampInfo_11 = ClampInfo{};
  float scaleMin = 1;
  float scaleMax = 10;
  float scaleSpeed_Min = 0.3f;
  float scaleSpeed_Max = 0.6f;

  // Of the last tap, long press or start of a zoom.
  std::optional<Vec2> lastHandleScreenPos;

  bool IsFocusTweening() const { return m_FocusTween.isActive(); }
  bool IsResetTweening() const { return m_ResetTween.isActive(); }
  bool IsClampScaleTweening() const { return m_ClampScaleTween.isActive(); }
  bool IsInTweening() const;

  // Brings a point to the middle of the screen at that scale.
  void TweenFocusWithScaleOnScreenPos(Vec2 screenPos, float focusScale, Action onFinish = {});
  void TweenFocusWithScale(Vec3 localPos, float focusScale, Action onFinish = {});
  void ScaleTween(float targetScale, float duration, Action onFinish = {});
  // Back to the first pose. When the board is there already, `onFinish` runs inside the call.
  void TweenResetView(Action onFinish = {});
  void TweenResetView(float duration, Action onFinish = {});
  // The same, but stays zoomed in just enough for the piece strip to be shown.
  void TweenResetViewWithChunkListShow(Action onFinish = {});
  void TweenFinish(Action onFinish = {}) { TweenResetView(std::move(onFinish)); }

  // With `checkShowChunkList`, asks for the piece strip on passing the first scale, and for its removal on
  // the way back.
  void ApplyScale(Vec3 scale, bool checkShowChunkList);

 protected:
  void OnWake() override;

  float scale() const { return transform()->localScale().x; }
  bool isChunkListShow() const { return m_IsChunkListShow; }
  bool isScaleTweening() const { return m_ScaleTween.isActive(); }
  // Whether the player or the game has changed the scale since the last reset.
  bool wasZoomed() const { return m_wasZoomed; }

  // At once and silently.
  void ResetView();
  void MoveBy(Vec3 step);

  // A zoom keeps the board point under `screenPivot` there. With soft edges it may pass the limits, ever
  // more slowly, and EndZoom springs back.
  void StartZoom(Vec2 screenPivot);
  void DoScale(float pixels, bool softEdges);
  void EndZoom();
  void StopClampScaleTeeen() { m_ClampScaleTween.Kill(); }
  // The change of scale for each pixel and second of a pinch.
  float ScaleSpeed(bool softEdges) const;

 private:
  float scaleEdgeMin() const { return scaleMin * 0.6f; }
  float scaleEdgeMax() const { return scaleMax * 1.7f; }
  void ClampPosition();
  void CorrectPositionOnScale();
  void TweenReset(Vec3 targetScale, float duration, Action onFinish);
  // `slot` reads as idle again by the time `onFinish` runs.
  void Play(Tween& slot, float duration, std::function<void(float)> step, Action onFinish);

  Vec3 m_InitialPos{0};
  Vec3 m_InitialScale{1};
  Mat4 m_InitialLocalToWorldMatrix{1};
  Vec3 m_ZoomStartPivotWorldPos{0};
  Vec3 m_ZoomStartPivotLocalPos{0};
  Tween m_ClampScaleTween;
  Tween m_FocusTween;
  Tween m_ResetTween;
  Tween m_ScaleTween;
  bool m_IsChunkListShow = false;
  bool m_wasZoomed = false;
};

}  // namespace hueloom
