#pragma once

#include "bake/file_set.h"

namespace hueloom::bake {

// One "<language>.json" for each folder of content/texts: all its areas, and the names of the picture
// categories under their English ones. Of two texts for one key the first holds, with a warning.
FileSet BakeTexts(const Path& content);

}  // namespace hueloom::bake
