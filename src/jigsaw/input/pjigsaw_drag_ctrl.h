#pragma once

#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "jigsaw/input/board_view.h"

namespace hueloom {

// The glide after a flick. Speeds are world units a second.
struct MoveInfo {
  bool shouldMoveAfterDrag = false;
  float moveDamping = 0;  // Speed lost each second.
  float maxMoveSpeed = 0;
};

// The ring that fills around a finger held on a slot.
class PJigsawLongPressProgress : public Component {
 public:
  Ref<SpriteRenderer> spRenderer;

  void SetProgress(float progress) { spRenderer->material()->SetFloat("_FillAmount", progress); }

 private:
  // It is shown only while a finger is held, which keeps the frames coming.
  void LateUpdate() override;
};

// Turns fingers and the wheel into taps, long presses, pans and zooms of the board. It moves no pieces, and
// ignores whatever begins over a window.
class PJigsawDragCtrl : public BoardView {
 public:
  MoveInfo moveInfo;
  bool autoZoomOnFirstClick = false;  // While the piece strip is hidden, a tap zooms in.
  float autoZoomScale = 2;
  Ref<PJigsawLongPressProgress> longPressProgressObj;

  Event<Vec2> onPressUp;
  Event<Vec2> onLongPress;
  // Each frame in which the player has control: whether the board has moved since the last one.
  Event<bool> onAfterUpdate;

  bool AllowCtrl() const { return m_AllowCtrl; }
  void SetAllowCtrl(bool allow) { m_AllowCtrl = allow; }
  // Back to the first pose, with nothing under way.
  void DoReset();

 private:
  struct Press {
    int finger;
    Vec2 startPos;
    Vec2 lastPos;  // Of the last pan step.
    double startTime;
    bool showsRing;
    bool isPan = false;
    bool wasLongPress = false;
  };

  // Asks for the next frame while it glides, zooms, or a finger is down.
  void Update() override;

  bool CanCtrl() const;
  void Glide();
  void UpdatePinch();
  void UpdateWheel();
  void UpdatePress();
  void Hold(Press& press, Vec2 position);
  void Release(const Press& press, Vec2 position);
  void Tap(Vec2 position);
  void UpdateRing();
  void ReportChange();
  Vec3 ToWorld(Vec2 pixels) const;

  std::optional<Press> m_press;
  std::optional<float> m_pinchSpan;  // Between the two fingers, while they zoom.
  float m_wheelZoom = 0;             // The logarithm of the zoom that the wheel is still owed.
  float m_MoveSpeed = 0;
  Vec3 m_MoveDir{0};
  Mat4 m_reportedPose{1};
  bool m_AllowCtrl = true;
  bool m_IsAlreadyClicked = false;
};

}  // namespace hueloom
