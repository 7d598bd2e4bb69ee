#pragma once

#include <vector>

#include "bake/cutter/plane.h"
#include "bake/svg/shapes.h"

namespace hueloom::bake {

inline constexpr int kMinPieces = 2;
inline constexpr int kMaxPieces = 1000;

struct Piece {
  // The outer ring (counter-clockwise), then the holes (clockwise).
  std::vector<Ring> rings;
  // Where its number goes.
  Circle label;
  // Index of the shape it shows most of; one past the last for bare paper.
  int shape = 0;
};

struct GlowGroup {
  Rgb color;
  // Indices into Cut::pieces.
  std::vector<int> pieces;
};

struct Cut {
  // In reading order.
  std::vector<Piece> pieces;
  std::vector<GlowGroup> glowGroups;
  // How many regions of the picture are large enough to be a piece: what it gives without being chopped up.
  int drawnRegions = 0;
};

// The radius of the circle that every piece has room for, in a puzzle that aims at so many pieces.
double MinLabelRadius(int pieceCount);

// Cuts the plane along the shapes into about `pieceCount` pieces that tile it. Deterministic; throws
// BakeError.
Cut CutPicture(const std::vector<Shape>& shapes, int pieceCount);

}  // namespace hueloom::bake
