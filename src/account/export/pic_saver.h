#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace hueloom {

class Texture2D;

// Saves pictures to the photo album or sets them as the wallpaper, and tells the player how it went. What the
// player has finished goes without the watermark. Main thread only.
class PicSaver : public Singleton<PicSaver> {
 public:
  // The stored photograph; without one nothing happens.
  void SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool isSetWallpaper);
  void SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool useWaterMark,
                                             bool isSetWallpaper);
  // The mark is painted onto `texForSave` itself.
  void SaveTexture2D(std::string picName, Texture2D* texForSave, bool useWaterMark, bool isSetWallpaper);

  void RenderAndSaveJigsawPictureToPhotoAlbum(const std::string& picNameID);
  void ComposeAndSavePictureToPhotoAlbum(const std::string& name, const std::vector<std::string>& picNameIDs);
  void SaveVideoToAlbum(const std::string& picNameID);

 private:
  void OnInit() override;
  void SaveAndDestroy(const std::string& picName, Texture2D* texture, bool useWaterMark, bool isSetWallpaper);
};

}  // namespace hueloom
