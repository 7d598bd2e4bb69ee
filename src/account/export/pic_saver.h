#pragma once

#include <string>

namespace hueloom {

// TODO(wire): the body.
struct PicSaver {
  static void SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool isSetWallpaper);
};

}  // namespace hueloom
