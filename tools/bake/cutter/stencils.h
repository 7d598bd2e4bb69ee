#pragma once

#include <vector>

#include "bake/cutter/mosaic.h"

namespace hueloom::bake {

// No part of a piece is thinner than twice this, apart from the tip of a corner.
inline constexpr double kSpurRadius = 35;

// Stencils that divide a region into about `count` compact cells of similar size; none when it is too small.
std::vector<Stencil> CellStencils(const Region& region, int count);

// Stencils for the sturdy parts of a region, which leave out its spurs and part it at its necks; none when it
// has neither.
std::vector<Stencil> SturdyStencils(const Region& region);

}  // namespace hueloom::bake
