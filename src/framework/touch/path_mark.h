#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hueloom {

// A path that is laid out in a scene, for something to move along.
class PathMark : public Component {
 public:
  Color pathColor{0, 1, 1, 1};
  // The points are in the object's own space.
  bool isLocal = true;
  std::vector<Vec3> nodesList;

  std::vector<Vec3> GetPath() const { return nodesList; }
};

}  // namespace hueloom
