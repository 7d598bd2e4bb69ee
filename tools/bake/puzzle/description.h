#pragma once

#include "bake/cutter/cutter.h"
#include "formats/jigsaw_meta_data.h"

namespace hueloom::bake {

// The cut as slabs on the 10 x 10 board. A piece's origin is the centre of its label. Its top lies at
// z = -sideThickness; its sides lean down the board by sideOffset on their way to z = 0, so that a camera
// looking straight at the board sees them.
JigsawMetaData Describe(const Cut& cut, int imageSize);

}  // namespace hueloom::bake
