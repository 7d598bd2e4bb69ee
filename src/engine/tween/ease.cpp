/*
 * Computes eased progress from one ease-in formula per family. Evaluate answers the ends and the
 * linear ease itself, splits any other ease into a family and a member, and derives out and in-out
 * by mirroring the ease-in curve. Bounce goes the other way round: its ease-in is mirrored from
 * BounceOut.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace hueloom {
namespace {

// Each family has an in, an out and an in-out member, in that order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) {
    return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Family::Back:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  // The ends are answered here because a formula can miss them: Expo gives 2^-10, not 0, at t = 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);

  // Both enums must list the families in the same order. InOutCubic is 10 and InSine 2, so the
  // index is 8: family 2, Cubic, and remainder 2, in-out.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return EaseIn(family, t, overshoot);
  if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, overshoot);
  // Each half covers half the way, so it needs more overshoot to swing as far.
  overshoot *= 1.525f;
  return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace hueloom
