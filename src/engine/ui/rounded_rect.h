#pragma once

#include "engine/ui/vertex_helper.h"

namespace hueloom {

// As a corner radius: as round as the rectangle allows, which makes a pill or a circle.
inline constexpr float kFullyRound = 1e6f;

// A rectangle whose smooth outline the shader works out for each pixel, so that it is sharp at any scale.
struct RoundedRect {
  Rect area;
  Vec4 radii{0};     // Bottom left, top left, top right, bottom right.
  float stroke = 0;  // Above 0: only a band of this width inside the outline.
  float blur = 0;    // Above 0: fades out over this distance to either side of the outline.
  float hollow = 0;  // Above 0: what lies deeper inside than this is not needed, as something covers it.

  // Adds quads for UiShading::Shape or ShapedPicture, with `uv` stretched over the area.
  void AddTo(VertexHelper& mesh, Color32 color, const Rect& uv = {0, 0, 1, 1}) const;
};

}  // namespace hueloom
