#pragma once

#include <string>
#include <vector>

#include "bake/cutter/geometry.h"
#include "bake/svg/canvas.h"
#include "bake/svg/svg_document.h"

namespace hueloom::bake {

inline constexpr int kNoGlow = -1;

// A fill or a stroke of the picture, clipped, in the cutter's plane.
struct Shape {
  Geometry area;
  // Equal for shapes that are painted alike, so that no edge shows between them.
  std::string paint;
  // Of a gradient: its first stop.
  Rgb color;
  // Index into SvgDocument::glowIds().
  int glow = kNoGlow;
};

// The shapes that are worth cutting along, bottom first. Faint, dashed, masked and filtered ones are only
// paint.
std::vector<Shape> ReadShapes(const SvgDocument& picture);

}  // namespace hueloom::bake
