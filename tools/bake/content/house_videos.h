#pragma once

#include "bake/content/cache.h"
#include "bake/file_set.h"

namespace hueloom::bake {

// The clips of content/house_videos.json and their list, as the server's folder holds them; nothing without
// that file. The encoder needs a file to write to: `scratch` is used for it, and removed.
FileSet BakeHouseVideos(const Path& content, const Path& scratch, const Cache& cache);

}  // namespace hueloom::bake
