/*
 * Builds tweens that drive a transform's position, scale or rotation through its getters and
 * setters. Moves and scales go through TweenTo, on a whole vector or on one axis, with a pair of
 * member functions standing for the property. Rotations use TweenProgress, because they work out
 * each step from the start rotation and the progress. Start values are read when a tween starts,
 * not when it is made, so a tween can be queued behind another that moves the same transform.
 */
#include "engine/tween/transform_tweens.h"

namespace hueloom {
namespace {

struct Property {
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);
};

constexpr Property kPosition{&Transform::position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Property kScale{&Transform::localScale, &Transform::SetLocalScale};

Tween TweenProperty(Transform* transform, Property property, Vec3 target, float duration) {
  return TweenTo(transform, std::bind_front(property.get, transform),
                 std::bind_front(property.set, transform), target, duration);
}

Tween TweenAxis(Transform* transform, Property property, Axis axis, float target, float duration) {
  const int index = static_cast<int>(axis);
  const auto get = [=] { return (transform->*property.get)()[index]; };
  const auto set = [=](float value) {
    // The vector is read afresh on each call, so tweens on different axes of one property can run
    // together without undoing each other.
    Vec3 vector = (transform->*property.get)();
    vector[index] = value;
    (transform->*property.set)(vector);
  };
  return TweenTo(transform, get, set, target, duration);
}

Tween TweenTurn(Transform* transform, float duration, std::function<Quat(const Quat& start, float t)> turn) {
  // Both callbacks hold the same quaternion: the begin step fills it, and each later step turns
  // from it.
  const auto start = std::make_shared<Quat>(kNoRotation);
  return TweenProgress(
      transform, duration,
      [transform, start, turn = std::move(turn)](float t) { transform->SetLocalRotation(turn(*start, t)); },
      [=] { *start = transform->localRotation(); });
}

}  // namespace

Tween TweenMove(Transform* transform, Vec3 target, float duration) {
  return TweenProperty(transform, kPosition, target, duration);
}

Tween TweenMove(Transform* transform, Axis axis, float target, float duration) {
  return TweenAxis(transform, kPosition, axis, target, duration);
}

Tween TweenLocalMove(Transform* transform, Vec3 target, float duration) {
  return TweenProperty(transform, kLocalPosition, target, duration);
}

Tween TweenLocalMove(Transform* transform, Axis axis, float target, float duration) {
  return TweenAxis(transform, kLocalPosition, axis, target, duration);
}

Tween TweenScale(Transform* transform, Vec3 target, float duration) {
  return TweenProperty(transform, kScale, target, duration);
}

Tween TweenScale(Transform* transform, float target, float duration) {
  return TweenScale(transform, Vec3(target), duration);
}

Tween TweenScale(Transform* transform, Axis axis, float target, float duration) {
  return TweenAxis(transform, kScale, axis, target, duration);
}

Tween TweenLocalRotate(Transform* transform, Vec3 degrees, float duration) {
  return TweenTurn(transform, duration, [end = FromEuler(degrees)](const Quat& start, float t) {
    return glm::slerp(start, end, t);
  });
}

Tween TweenLocalRotateBy(Transform* transform, Vec3 degrees, float duration) {
  // Scaling the angles before the conversion keeps whole turns: 720 degrees about one axis is 180
  // at t = 0.25, while a quaternion made from 720 is no turn at all.
  return TweenTurn(transform, duration,
                   [degrees](const Quat& start, float t) { return start * FromEuler(degrees * t); });
}

}  // namespace hueloom
