#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/application/frame_phases.h"
#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_layer.h"

namespace hueloom {
namespace {

// Speeds are canvas units a second.
constexpr float kMaxSpeed = 12'000;
constexpr float kMaxBounceSpeed = 3'500;
// A touch that stops a list this fast is not also a tap.
constexpr float kCatchSpeed = 150;
// Dry friction, which ends a coast instead of letting it creep.
constexpr float kBraking = 220;
// A flick's speed is its mean over this long.
constexpr double kFlickSeconds = 0.08;
constexpr float kStretchGive = 0.55f;
constexpr float kWheelRate = 16;
constexpr float kCloseEnough = 0.25f;

// The further the finger goes past an end, the less the content follows, and never by more than the view.
float Stretched(float excess, float viewSize) {
  return std::copysign(viewSize * (1 - 1 / (std::abs(excess) * kStretchGive / viewSize + 1)), excess);
}

float Unstretched(float stretch, float viewSize) {
  return stretch / kStretchGive / std::max(1 - std::abs(stretch) / viewSize, 0.05f);
}

Vec2 ClampTo(const Rect& range, Vec2 position) {
  return glm::clamp(position, range.min(), range.max());
}

struct Enabled : std::vector<Ref<ScrollRect>> {};

}  // namespace

// Once the canvases are rebuilt, so that content resized or moved by anything in the frame is seen.
const FrameHook ScrollRect::kAskForEnabled(FramePhase::UiRebuild, &ScrollRect::AskForEnabled, 1);

void ScrollRect::AskForEnabled() {
  std::erase_if(Immortal<Enabled>(),
                [](const ScrollRect* scroll) { return !scroll || !scroll->isActiveAndEnabled(); });
  for (const ScrollRect* scroll : Immortal<Enabled>()) scroll->AskWhileUnsettled();
}

ScrollRect::ScrollRect() = default;

ScrollRect::~ScrollRect() = default;

void ScrollRect::SetLayered(std::optional<Color> background) {
  m_layer = background ? std::make_unique<ScrollLayer>(*background) : nullptr;
  if (sceneObject()) sceneObject()->Touch();
}

ScrollLayer* ScrollRect::movingLayer() {
  return m_layer && m_layer->moving() && vertical && !horizontal ? m_layer.get() : nullptr;
}

void ScrollRect::StopMovement() {
  m_velocity = m_wheelTravel = Vec2(0);
  m_samples.clear();
}

Rect ScrollRect::TravelRange() const {
  const Rect view = viewRect()->rect();
  // A child of the view needs no world matrices, which keeps its range right while a window is scaled to
  // nothing.
  const bool isChild = content->parent() == viewRect();
  const Rect bounds =
      isChild ? TransformRect(ComposeMatrix(content->localPosition(), kNoRotation, content->localScale()),
                              content->rect())
              : content->RectIn(viewRect());
  // Rounded, so that the range does not wander with the position and the start is exactly 0.
  const Vec2 cornerAtZero =
      glm::round((bounds.min() - content->anchoredPosition() - view.min()) * 16.0f) / 16.0f;

  // Content smaller than the view rests where its pivot puts it.
  const Vec2 spare = view.size() - bounds.size();
  const Vec2 high = glm::max(spare, Vec2(0)) * content->pivot() - cornerAtZero;
  return Rect::FromMinMax(high + glm::min(spare, Vec2(0)), high);
}

Vec2 ScrollRect::normalizedPosition() const {
  if (!content) return Vec2(0);
  const Rect range = TravelRange();
  return (range.max() - content->anchoredPosition()) / glm::max(range.size(), Vec2(1));
}

void ScrollRect::SetNormalizedPosition(RectAxis axis, float value) {
  if (!content) return;
  content->RebuildLayout();
  const Rect range = TravelRange();
  content->SetAnchoredPosition(axis, range.max()[axis] - value * range.size()[axis]);
  m_placed = m_rest = content->anchoredPosition();
  m_velocity[axis] = m_wheelTravel[axis] = 0;
  AskWhileUnsettled();
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  if (!content) return;
  if (horizontal) content->SetAnchoredPosition(kHorizontal, position.x);
  if (vertical) content->SetAnchoredPosition(kVertical, position.y);
  // A scroll by code to where the content already is counts as one too.
  m_placed = m_rest = content->anchoredPosition();
  AskWhileUnsettled();
}

void ScrollRect::SetVelocity(Vec2 velocity) {
  m_velocity = velocity;
  AskWhileUnsettled();
}

void ScrollRect::AskWhileUnsettled() const {
  if (Unsettled()) Frames::Next();
}

bool ScrollRect::Unsettled() const {
  if (!content) return false;
  if (m_drag || m_velocity != Vec2(0) || m_wheelTravel != Vec2(0)) return true;
  // The frame after the last move draws the content at rest, as it is, rather than through the layer.
  if (m_layer && m_layer->moving()) return true;
  const Vec2 position = content->anchoredPosition();
  if (position != m_reportedPosition) return true;
  const Vec2 off = glm::abs(ClampTo(TravelRange(), position) - position);
  return movementType != MovementType::Unrestricted &&
         ((horizontal && off.x > kCloseEnough) || (vertical && off.y > kCloseEnough));
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData& event) {
  if (m_drag || !content) return;
  const Vec2 position = content->anchoredPosition();
  const bool springing = glm::distance(ClampTo(TravelRange(), position), position) > kCloseEnough;
  if (glm::length(m_velocity) > kCatchSpeed && !springing) event.eligibleForClick = false;
  m_velocity = m_wheelTravel = Vec2(0);
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  if (!content || !isActiveAndEnabled()) return;
  const std::optional<Vec2> pointer =
      viewRect()->ScreenToLocalPoint(event.position, event.pressEventCamera());
  if (!pointer) return;

  // Content that is caught while stretched must not jump.
  Vec2 start = content->anchoredPosition();
  if (movementType == MovementType::Elastic) {
    const Vec2 rest = ClampTo(TravelRange(), start);
    const Vec2 view = glm::max(viewRect()->size(), Vec2(1));
    for (const RectAxis axis : {kHorizontal, kVertical})
      start[axis] = rest[axis] + Unstretched(start[axis] - rest[axis], view[axis]);
  }
  m_drag = Drag{event.pointerId, *pointer, start};
  m_samples = {{Time::unscaledTime(), content->anchoredPosition()}};
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!m_drag || m_drag->pointerId != event.pointerId || !content) return;
  const std::optional<Vec2> pointer =
      viewRect()->ScreenToLocalPoint(event.position, event.pressEventCamera());
  if (!pointer) return;

  const Vec2 wanted = m_drag->contentStart + *pointer - m_drag->pointerStart;
  Vec2 position = movementType == MovementType::Unrestricted ? wanted : ClampTo(TravelRange(), wanted);
  if (movementType == MovementType::Elastic) {
    const Vec2 view = glm::max(viewRect()->size(), Vec2(1));
    for (const RectAxis axis : {kHorizontal, kVertical})
      position[axis] += Stretched(wanted[axis] - position[axis], view[axis]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
  if (m_drag && m_drag->pointerId == event.pointerId) m_drag.reset();
}

void ScrollRect::OnScroll(const PointerEventData& event) {
  if (m_drag) return;
  Vec2 notches = -event.scrollDelta;
  // Most mice have one wheel, so it serves a list that runs sideways too.
  if (!vertical && std::abs(notches.y) > std::abs(notches.x)) notches.x = -notches.y;
  m_wheelTravel += notches * scrollSensitivity * Vec2(horizontal, vertical);
}

void ScrollRect::TrackVelocity() {
  const Sample now{Time::unscaledTime(), content->anchoredPosition()};
  m_samples.push_back(now);
  while (m_samples.size() > 2 && now.time - m_samples[1].time >= kFlickSeconds) m_samples.pop_front();
  const auto seconds = static_cast<float>(now.time - m_samples.front().time);
  if (!inertia || seconds <= 0) return;
  m_velocity = glm::clamp((now.position - m_samples.front().position) / seconds, -kMaxSpeed, kMaxSpeed);
}

float ScrollRect::Coast(RectAxis axis, float position, const Rect& range) {
  const float seconds = Time::unscaledDeltaTime();
  const bool bounded = movementType != MovementType::Unrestricted;
  const auto limited = [&](float value) {
    return bounded ? Clamp(value, range.min()[axis], range.max()[axis]) : value;
  };
  float& speed = m_velocity[axis];
  float& wheel = m_wheelTravel[axis];

  if (const float rest = limited(position); std::abs(rest - position) > kCloseEnough) {
    wheel = 0;
    speed = Clamp(speed, -kMaxBounceSpeed, kMaxBounceSpeed);
    position = SmoothDamp(position, rest, speed, elasticity, seconds);
    const bool arrived = std::abs(position - rest) <= kCloseEnough;
    if (movementType == MovementType::Elastic && !arrived) return position;
    speed = 0;
    return rest;
  }

  if (wheel != 0) {
    wheel = limited(position + wheel) - position;
    const float step = std::abs(wheel) < 1 ? wheel : wheel * (1 - std::exp(-kWheelRate * seconds));
    wheel -= step;
    speed = 0;
    return position + step;
  }

  speed = inertia ? MoveTowards(speed * std::pow(decelerationRate, seconds), 0, kBraking * seconds) : 0;
  position += speed * seconds;
  if (movementType != MovementType::Clamped || limited(position) == position) return position;
  speed = 0;
  return limited(position);
}

Vec2 ScrollRect::restingPosition() const {
  if (!content) return Vec2(0);
  // Anything else that moved the content since it was last put somewhere was a scroll.
  const Vec2 position = content->anchoredPosition();
  return position != m_placed ? position : m_rest;
}

void ScrollRect::RestAt(Vec2 position, Vec2 shown) {
  if (!content) return;
  SetContentAnchoredPosition(shown);
  m_rest = position;
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  // A list inside another hands on the start of a drag, but not always its end.
  if (m_drag && !Input::FindTouch(m_drag->pointerId)) m_drag.reset();
  const Vec2 viewSize = viewRect()->size();
  if (std::exchange(m_viewSize, viewSize).value_or(viewSize) != viewSize && !m_drag) {
    const Vec2 rest = restingPosition();
    RestAt(rest, ClampTo(TravelRange(), rest));
  }

  if (m_drag) {
    TrackVelocity();
  } else if (Time::unscaledDeltaTime() > 0) {
    const Rect range = TravelRange();
    const Vec2 from = content->anchoredPosition();
    m_velocity *= Vec2(horizontal, vertical);
    const Vec2 to(horizontal ? Coast(kHorizontal, from.x, range) : from.x,
                  vertical ? Coast(kVertical, from.y, range) : from.y);
    if (to != from) SetContentAnchoredPosition(to);
  }

  const Vec2 position = content->anchoredPosition();
  if (position != m_placed) m_placed = m_rest = position;
  const bool moved = std::exchange(m_reportedPosition, position) != position;
  // The frame in which the content starts or stops moving gathers the tree again, to draw it the new way.
  if (m_layer && m_layer->SetMoving(moved, content->sceneObject())) sceneObject()->Touch();
  if (moved) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnEnable() {
  UiComponent::OnEnable();
  Enabled& enabled = Immortal<Enabled>();
  if (std::ranges::count(enabled, this, &Ref<ScrollRect>::get) == 0) enabled.emplace_back(this);
  AskWhileUnsettled();
}

void ScrollRect::OnDisable() {
  if (m_layer) m_layer->SetMoving(false, nullptr);
  m_drag.reset();
  m_velocity = m_wheelTravel = Vec2(0);
}

}  // namespace hueloom
