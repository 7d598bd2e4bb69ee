#pragma once

#include "bake/file_set.h"

namespace hueloom::bake {

// Packs every NAME.svg below the folder, at its own size, into "atlas_N.png" and "atlas.json". The root
// attribute data-border="N" or "left bottom right top" gives a sprite its nine-slice borders, and
// data-page="NAME" puts it on pages of that name, which the game loads only while it shows one of their
// sprites and which are written as bands of rows, "atlas_N_B.png".
FileSet BakeSprites(const Path& folder);

}  // namespace hueloom::bake
