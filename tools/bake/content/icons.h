#pragma once

#include <vector>

#include "bake/file_set.h"

namespace hueloom::bake {

// The drawing as the desktop's icon theme wants it: "NxN/apps/NAME.png" for each size, and
// "scalable/apps/NAME.svg".
FileSet BakeIcons(const Path& drawing, const std::string& name, const std::vector<int>& sizes);

}  // namespace hueloom::bake
