/*
 * Steps values towards targets and converts between Euler degrees, quaternions and matrices.
 */
#include "engine/core/math.h"

namespace hueloom {

float MoveTowards(float current, float target, float maxStep) {
  // The last step lands exactly: towards 10 by 3, 0 gives 3 and 9 gives 10.
  if (std::abs(target - current) <= maxStep) return target;
  return current + std::copysign(maxStep, target - current);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The lower bound keeps omega finite when smoothTime is zero.
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const float offset = current - target;
  const float push = (velocity + omega * offset) * deltaTime;
  const float nextOffset = (offset + push) * decay;
  // A change of sign means the step passed the target, so it stops there.
  if (offset * nextOffset < 0) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - omega * push) * decay;
  return target + nextOffset;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  Vec3 radians(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
  // Looking straight up or down, y and z turn about the same axis: y takes it all.
  if (std::abs(sinX) > 0.99999f) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};

  // Rounding noise below zero becomes 0, not almost 360: -0.00005 gives 0, while -90 gives 270.
  const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.0f); };
  const Vec3 degrees = radians * kRadToDeg;
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
  Mat4 matrix = rotation == kNoRotation ? Mat4(1) : glm::mat4_cast(rotation);
  // GLM indexes columns, so each factor stretches one rotated axis, which applies scale before
  // rotation.
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace hueloom
