#pragma once

namespace hueloom {

// clang-format off
enum class Ease {
  Linear = 1,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

// Maps 0 to 0 and 1 to 1. Only the Back eases use `overshoot`.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace hueloom
