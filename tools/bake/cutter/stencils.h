#pragma once

#include <vector>

#include "bake/cutter/mosaic.h"

namespace hueloom::bake {

// Stencils that divide a region into about `count` compact cells of similar size; none when it is too small.
std::vector<Stencil> CellStencils(const Region& region, int count);

// Stencils for the sturdy parts of a region, which leave out its spurs and part it at its necks; none when it
// has neither. Sturdy is a hundredth of the plane thick, but for the tips of corners.
std::vector<Stencil> SturdyStencils(const Region& region, double labelRadius);

// Stencils that divide a scrap along its middle line into the parts nearest to each neighbour; none for a
// hairline that one neighbour can take whole.
std::vector<Stencil> ShareStencils(const Mosaic& mosaic, int id);

}  // namespace hueloom::bake
