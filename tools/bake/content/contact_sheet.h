#pragma once

#include "bake/content/pictures.h"
#include "engine/codec/image.h"

namespace hueloom::bake {

// Every picture over its title and piece count; `withCuts` puts its line drawing beside it.
Bitmap DrawContactSheet(const std::vector<BakedPicture>& pictures, bool withCuts);

}  // namespace hueloom::bake
