#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

// Tweens owned by the transform that they move. A null transform gives a tween that does nothing.
namespace hueloom {

enum class Axis { X, Y, Z };

Tween TweenMove(Transform* transform, Vec3 target, float duration);
Tween TweenMove(Transform* transform, Axis axis, float target, float duration);
Tween TweenLocalMove(Transform* transform, Vec3 target, float duration);
Tween TweenLocalMove(Transform* transform, Axis axis, float target, float duration);
Tween TweenScale(Transform* transform, Vec3 target, float duration);
Tween TweenScale(Transform* transform, float target, float duration);
Tween TweenScale(Transform* transform, Axis axis, float target, float duration);
// To these Euler angles, the short way round.
Tween TweenLocalRotate(Transform* transform, Vec3 degrees, float duration);
// By these Euler angles, which may be more than a turn.
Tween TweenLocalRotateBy(Transform* transform, Vec3 degrees, float duration);

}  // namespace hueloom
