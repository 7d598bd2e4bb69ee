#pragma once

#include <string>

#include "app/storage/pic_texture_type.h"

namespace hueloom {

class Texture2D;

struct FileHelper {
  // Writes a finished picture as a PNG and answers its path; empty when nothing was written. Only for
  // Paint_Low and Paint_High.
  static std::string SavePaintedTexture(const std::string& picNameID, PicTextureType tType,
                                        PicAspectType aType, Texture2D* paintedTex);
};

}  // namespace hueloom
