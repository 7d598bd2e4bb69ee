#pragma once

#include "bake/content/cache.h"

namespace hueloom::bake {

// Brings `out`/assets and `out`/catalogue up to date with `content`, and removes what an earlier bake left
// there and this one does not make. When a source is at fault it throws before anything is written.
void BakeAll(const Path& content, const Path& out, const Cache& cache);

}  // namespace hueloom::bake
