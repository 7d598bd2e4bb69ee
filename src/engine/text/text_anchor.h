#pragma once

#include "engine/core/math.h"

namespace hueloom {

// Where content sits in a box that is larger than it.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The shares of the spare room that lie left of the content and above it.
inline Vec2 AlignmentOf(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace hueloom
