#pragma once

#include "engine/core/math.h"

namespace hueloom {

// An axis-aligned box.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0};  // Half the size.

  static Bounds FromMinMax(Vec3 low, Vec3 high) { return {(low + high) * 0.5f, (high - low) * 0.5f}; }

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }

  // The smallest box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    Bounds moved{matrix * Vec4(center, 1)};
    for (int axis = 0; axis < 3; ++axis) moved.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return moved;
  }
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // Of length 1.

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace hueloom
