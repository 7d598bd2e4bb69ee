#pragma once

#include "bake/file_set.h"

namespace hueloom::bake {

// Packs every NAME.svg below the folder, at its own size, into "atlas_N.png" and "atlas.json". The root
// attribute data-border="N" or "left bottom right top" gives a sprite its nine-slice borders.
FileSet BakeSprites(const Path& folder);

}  // namespace hueloom::bake
