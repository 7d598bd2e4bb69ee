#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace hueloom {

class Camera;

// A line through points in its transform's local space, turned into a mesh on request.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  float width = 0.1f;
  float widthMultiplier = 1;
  bool loop = false;

  // Fills `mesh` with a ribbon, in local space, that faces `camera`. Its u runs along the line and its
  // v across, each from 0 to 1.
  void BakeMesh(Mesh& mesh, const Camera& camera) const;
};

// For a line that turns from one unit direction to another: the offset of its edge from the corner, for
// a half width of 1. It points to the left as seen along `forward`; sharp corners are cut short.
Vec3 MiterOffset(Vec3 incoming, Vec3 outgoing, Vec3 forward);

}  // namespace hueloom
