#pragma once

#include "engine/ui/graphic.h"

// Effects on the mesh of the graphic beside them. Set their fields before it is first drawn. The two that
// bend work on quads, so they go before an outline or a shadow.
namespace hueloom {

// Bends a line of text upwards into an arc.
class JEffectText final : public BaseMeshEffect {
 public:
  // How far below the text the centre of the arc lies; further is flatter.
  float CenterY = 0;

  void ModifyMesh(VertexHelper& mesh) override;
};

// Wraps a line of text over the top of a circle.
class CircleText final : public BaseMeshEffect {
 public:
  int radius = 0;       // 0 leaves the text straight.
  float spaceCoff = 1;  // Stretches the distances along the circle.

  void ModifyMesh(VertexHelper& mesh) override;
};

// A shadow in each of eight directions.
class UIOutline final : public Shadow {
 public:
  // The reach of the four straight copies, as a share of the effect distance.
  float bevelAngleCoefficient = 0.7071f;

  void ModifyMesh(VertexHelper& mesh) override;
};

}  // namespace hueloom
