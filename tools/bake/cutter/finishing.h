#pragma once

#include <vector>

#include "bake/cutter/cutter.h"
#include "bake/cutter/mosaic.h"

namespace hueloom::bake {

// The regions as labelled pieces in reading order, without the corners that hidden shapes left on their
// edges.
std::vector<Piece> FinishPieces(const Mosaic& mosaic);

// For each marked group, the pieces that show it; if it is too small to have any, those it is painted on.
std::vector<GlowGroup> FindGlowGroups(const std::vector<Piece>& pieces, const std::vector<Shape>& shapes);

}  // namespace hueloom::bake
