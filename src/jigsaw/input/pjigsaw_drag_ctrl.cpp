/*
 * Turns touches and the wheel into pans, zooms, taps, long presses and flicks on the board. Each
 * Update first lets a flick glide on, then handles the pinch, and only without a second finger the
 * wheel and the single press. UpdatePress starts a press, passes it to Hold while the finger is
 * down and to Release when it lifts. While control is not allowed the press and the wheel's
 * remaining zoom are dropped. The ring comes last, since it reads the press as this frame left it.
 */
#include "jigsaw/input/pjigsaw_drag_ctrl.h"

#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "framework/util/game_util.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/camera/pjigsaw_camera.h"
#include "jigsaw/pjigsaw_setting.h"

namespace hueloom {
namespace {

constexpr float kPanPixels = 13;
constexpr float kSmallestPanStepSquared = 0.5f;
constexpr float kTapPixels = 50;
constexpr float kFlickSeconds = 0.2f;
constexpr float kRingDelay = 0.2f;
constexpr float kLongPressSeconds = 0.8f;
constexpr float kZoomPerNotch = 1.25f;
constexpr float kWheelEaseSeconds = 0.06f;

bool BeganOnBoard(const Touch& touch) {
  // Only the touch-down is tested, so a finger that slides from the UI onto the board does not
  // start a press.
  return touch.phase == TouchPhase::Began && !EventSystem::IsPointOverUi(touch.position);
}

float SecondsSince(double time) {
  return static_cast<float>(Time::time() - time);
}

}  // namespace

void PJigsawLongPressProgress::LateUpdate() {
  const PJigsawCamera* rig = PJigsawCamera::Instance();
  spRenderer->transform()->SetRotation(rig ? rig->mainCamera->transform()->rotation() : kNoRotation);
}

void PJigsawDragCtrl::DoReset() {
  ResetView();
  m_press.reset();
  m_pinchSpan.reset();
  m_wheelZoom = 0;
  m_MoveSpeed = 0;
  m_IsAlreadyClicked = false;
  m_AllowCtrl = true;
  UpdateRing();
}

void PJigsawDragCtrl::Update() {
  Glide();
  if (CanCtrl()) {
    UpdatePinch();
    if (m_pinchSpan || Input::touchCount() >= 2) {
      m_MoveSpeed = 0;
      // The finger left after a pinch cannot tap or pan, because a press starts only with a new
      // touch.
      m_press.reset();
    } else {
      UpdateWheel();
      UpdatePress();
    }
    ReportChange();
  } else {
    m_press.reset();
    m_wheelZoom = 0;
  }
  UpdateRing();
  // A resting finger brings no new input, yet the long press, the ring, the glide and the wheel's
  // easing all run on time and need further frames.
  if (m_MoveSpeed >= 0.001f || m_press || m_pinchSpan || m_wheelZoom != 0) Frames::Next();
}

bool PJigsawDragCtrl::CanCtrl() const {
  const PJigsawController* board = PJigsawController::Instance();
  // A running reset is not listed, so the player may pan or pinch during one.
  return m_AllowCtrl && !isScaleTweening() && !IsFocusTweening() && board &&
         board->CurrentState() == PJigsawController::State::Ready;
}

void PJigsawDragCtrl::Glide() {
  if (IsFocusTweening() || IsResetTweening() || IsClampScaleTweening()) m_MoveSpeed = 0;
  if (m_MoveSpeed < 0.001f) return;
  MoveBy(m_MoveDir * m_MoveSpeed * Time::deltaTime());
  // The speed falls by the same amount each second, not by a share of itself.
  m_MoveSpeed -= moveInfo.moveDamping * Time::deltaTime();
}

void PJigsawDragCtrl::UpdatePinch() {
  const std::vector<Touch>& touches = Input::touches();
  if (touches.size() != 2 || touches[0].isOver() || touches[1].isOver()) {
    // The exchange makes EndZoom run once per pinch, whether a finger lifted or a third one
    // joined.
    if (std::exchange(m_pinchSpan, std::nullopt)) EndZoom();
    return;
  }
  const float span = glm::distance(touches[0].position, touches[1].position);
  if (BeganOnBoard(touches[0]) || BeganOnBoard(touches[1])) {
    m_pinchSpan = span;
    m_wheelZoom = 0;
    StartZoom((touches[0].position + touches[1].position) / 2.0f);
  }
  if (!m_pinchSpan || Approximately(span, *m_pinchSpan)) return;
  // Passes on only the change since the last frame: a span that grows from 200 to 230 pixels gives
  // 30.
  DoScale(span - std::exchange(*m_pinchSpan, span), true);
}

// The wheel is a pinch about the pointer, by as many pixels as give each notch the same zoom at any frame
// rate.
void PJigsawDragCtrl::UpdateWheel() {
  if (Input::wheel().y != 0 && !EventSystem::IsPointOverUi(Input::pointerPosition())) {
    // Kept as a logarithm so that notches add up: two of them make 1.25 * 1.25 = 1.5625 times the
    // scale, and a notch back cancels one forward.
    m_wheelZoom += Input::wheel().y * std::log(kZoomPerNotch);
    m_MoveSpeed = 0;
    StartZoom(Input::pointerPosition());
  }
  if (IsResetTweening() || (m_press && m_press->isPan)) m_wheelZoom = 0;
  if (m_wheelZoom == 0 || Time::deltaTime() <= 0) return;
  // Easing alone would never quite reach zero, so the last bit is taken whole and the requests for
  // frames can stop.
  const bool isLastStep = std::abs(m_wheelZoom) < 0.002f;
  const float step = m_wheelZoom * (isLastStep ? 1 : 1 - std::exp(-Time::deltaTime() / kWheelEaseSeconds));
  m_wheelZoom -= step;
  // DoScale multiplies by the speed and the frame time, so both are divided out here. What remains
  // adds scale * (e^step - 1), which makes the new scale e^step times the old one within the
  // limits. Both sides must use the speed without soft edges.
  DoScale(scale() * std::expm1(step) / (ScaleSpeed(false) * Time::deltaTime()), false);
}

void PJigsawDragCtrl::UpdatePress() {
  if (Input::touchCount() == 1 && BeganOnBoard(Input::touches()[0])) {
    const Touch& touch = Input::touches()[0];
    const bool showsRing = PJigsawSetting::AllowLongPress && isChunkListShow() &&
                           PJigsawController::Instance()->GetChunkInScreenPos(touch.position);
    m_press = {touch.id, touch.position, touch.position, Time::time(), showsRing};
    m_MoveSpeed = 0;
  }
  if (!m_press) return;
  const Touch* touch = Input::FindTouch(m_press->finger);
  if (touch && !touch->isOver()) return Hold(*m_press, touch->position);
  // The press is cleared before Release runs. If its finger has vanished from the input, it ends
  // without a tap or a flick.
  const Press ended = *std::exchange(m_press, std::nullopt);
  if (touch) Release(ended, touch->position);
}

void PJigsawDragCtrl::Hold(Press& press, Vec2 position) {
  if (!press.isPan && glm::distance(position, press.startPos) > kPanPixels) {
    press.isPan = true;
    // The spring moves the board to hold its pivot and would pull against the pan.
    StopClampScaleTeeen();
  }
  if (press.isPan) {
    const Vec2 step = position - press.lastPos;
    // lastPos stays put for tiny steps, so slow movement adds up until it counts. It starts at the
    // touch-down point, so the first step of a pan also covers the 13 pixels of slack.
    if (glm::dot(step, step) <= kSmallestPanStepSquared) return;
    press.lastPos = position;
    MoveBy(ToWorld(step));
  } else if (!press.wasLongPress && SecondsSince(press.startTime) > kLongPressSeconds) {
    press.wasLongPress = true;
    lastHandleScreenPos = position;
    if (PJigsawSetting::AllowLongPress && isChunkListShow()) onLongPress.Raise(position);
  }
}

void PJigsawDragCtrl::Release(const Press& press, Vec2 position) {
  const float seconds = SecondsSince(press.startTime);
  // Lifting within 50 pixels of the start is a tap, even if the finger panned a little, unless the
  // long press has already fired.
  if (glm::distance(position, press.startPos) < kTapPixels) {
    if (!press.wasLongPress) Tap(position);
  } else if (moveInfo.shouldMoveAfterDrag && seconds < kFlickSeconds) {
    const Vec3 travel = ToWorld(position - press.startPos);
    // Average speed over the whole touch: 2 world units in 0.1 seconds give 20 per second, before
    // the cap. The lower bound on the time avoids a division by zero.
    m_MoveSpeed = std::min(moveInfo.maxMoveSpeed, glm::length(travel) / std::max(0.001f, seconds));
    m_MoveDir = glm::normalize(travel);
  }
}

void PJigsawDragCtrl::Tap(Vec2 position) {
  lastHandleScreenPos = position;
  // The flag is set by any tap, so the first one uses it up even on a board that was already
  // zoomed. A tap that zooms does not raise onPressUp.
  const bool isUntouched = !std::exchange(m_IsAlreadyClicked, true) && !wasZoomed();
  if (autoZoomOnFirstClick && PJigsawSetting::AllowAutoScaleOnClick && (isUntouched || !isChunkListShow())) {
    TweenFocusWithScaleOnScreenPos(position, autoZoomScale);
  } else {
    onPressUp.Raise(position);
  }
}

void PJigsawDragCtrl::UpdateRing() {
  if (!longPressProgressObj) return;
  SceneObject* ring = longPressProgressObj->sceneObject();
  const bool isTiming = m_press && m_press->showsRing && !m_press->isPan && !m_press->wasLongPress;
  if (!isTiming || SecondsSince(m_press->startTime) < kRingDelay) return ring->SetActive(false);
  if (!ring->activeSelf()) {
    ring->SetActive(true);
    // UpdatePress has dropped any press whose finger is gone, so the touch is found here.
    const Vec2 finger = Input::FindTouch(m_press->finger)->position;
    ring->transform()->SetPosition(PJigsawController::Instance()->ScreenPosToWorldPos(finger));
  }
  // Fills from 0.2 to 0.8 seconds after the touch, so it is half full at 0.5.
  longPressProgressObj->SetProgress(
      InverseLerp(kRingDelay, kLongPressSeconds, SecondsSince(m_press->startTime)));
}

void PJigsawDragCtrl::ReportChange() {
  const Mat4& pose = transform()->localToWorld();
  // Raised in each frame that allows control, with true only if the pose differs from the one last
  // reported.
  onAfterUpdate.Raise(std::exchange(m_reportedPose, pose) != pose);
}

Vec3 PJigsawDragCtrl::ToWorld(Vec2 pixels) const {
  const Camera* camera = PJigsawCamera::Instance()->mainCamera;
  // One pixel is measured at the board's own position, so that the board keeps pace with the
  // finger.
  return Vec3(pixels * GameUtil::ScreenSizeToWorldSize(1, camera, transform()->position()), 0);
}

}  // namespace hueloom
