#pragma once

#include "net/pictures/loading/picture_loader.h"

namespace hueloom {

class IImageDataCache;

// How a load treats the copy of a catalogue picture that is already here. A built-in one never downloads.
enum class ImageDataLoadType {
  CheckUpdate = 0,   // The digests decide.
  NeedUpdate = 1,    // It downloads at once.
  NoNeedUpdate = 2,  // It downloads only without a usable copy.
  LocalOnly = 3,
};

// DataManager's operations on picture-data files (".npic"): from the cache, the built-in assets, an earlier
// download or the content hosts. Answers work as PictureLoader's do. Main thread only.
class ImageDataLoader {
 public:
  using ImageDataAnswer =
      std::function<void(std::shared_ptr<IImageDataCache>, LoadResultType, int callbackID)>;
  using ImageDataProgress = std::function<void(LoadProgressInfo)>;

  static void LoadImageData(const std::string& picNameID, LoadPriority priority, bool localOnly,
                            ImageDataProgress onLoadProgress, ImageDataAnswer onFinish, int callbackID);
  static void LoadImageDataWithLoadType(const std::string& picNameID, LoadPriority priority,
                                        ImageDataLoadType loadType, ImageDataAnswer onFinish, int callbackID);
  static void AbortImageDataLoading(const std::string& picNameID, bool isNet);

  // The line drawing in the picture's data, as NoPaint_High or NoPaint_Middle; other kinds fail.
  static void DoLoadPictureRaw(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                               LoadPriority priority, const PictureLoader::TextureAnswer& onFinish,
                               int callbackID);
  // The icon in the picture's data, which also becomes the file of that kind of texture.
  static void LoadPictureFromImageData(const std::string& picNameID, PicTextureType tType,
                                       PicAspectType aType, LoadPriority priority, bool needUpdate,
                                       const PictureLoader::TextureAnswer& onFinish, int callbackID);
};

}  // namespace hueloom
