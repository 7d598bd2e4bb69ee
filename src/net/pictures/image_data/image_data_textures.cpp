/*
 * Makes textures out of a picture's data file: the line drawing at full or middle size, and the
 * icon. Both entry points go through LoadTexture, which asks ImageDataLoader for the data, looks
 * for a cached texture under the same key, and runs the given TextureMaker only if there is none.
 * The maker's new texture goes into the texture cache, and the caller receives a retained entry,
 * or null with a failure result.
 */
#include "app/files/file_writer.h"
#include "app/storage/path_define.h"
#include "formats/image_data.h"
#include "framework/util/texture_helper.h"
#include "net/catalogue/md5_config_save_data.h"
#include "net/pictures/cache/data_cache_manager.h"
#include "net/pictures/device/gpu_info.h"
#include "net/pictures/image_data/image_data_loader.h"

namespace hueloom {
namespace {

using TextureAnswer = PictureLoader::TextureAnswer;
// Null when the image does not decode.
using TextureMaker = Texture2D* (*)(const TextureKey& key, const ImageData& data);

constexpr int kMiddleSize = 1024;

Texture2D* Decode(const Bytes& image, std::string name, bool mipmaps, bool markNonReadable) {
  Texture2D* const texture = Texture2D::Create(2, 2, TextureFormat::RGBA32, mipmaps);
  texture->SetName(std::move(name));
  if (texture->LoadImage(image, markNonReadable)) return texture;
  Destroy(texture);
  return nullptr;
}

Texture2D* MakeIcon(const TextureKey& key, const ImageData& data) {
  Texture2D* const icon = Decode(data.imageIconBytes, key.picNameID, false, true);
  // The file is written only once the icon has decoded, so broken bytes do not end up under the
  // path that later picture loads read. The bytes go out still encoded.
  if (icon) {
    FileWriter::Instance()->WriteFile(PathDefine::GetPicTexturePath(key.picNameID, key.tType, key.aType),
                                      data.imageIconBytes);
  }
  return icon;
}

Texture2D* MakeLineDrawing(const TextureKey& key, const ImageData& data) {
  Texture2D* const full =
      Decode(data.imageBytes, key.picNameID + "_lineTex", BlackPictureCenter::IsSetMipmap(), false);
  if (!full) return nullptr;
  full->SetFilterMode(FilterMode::Trilinear);
  if (key.tType != PicTextureType::NoPaint_Middle) return full;

  Texture2D* const reduced = TextureHelper::CreateFrom(full, kMiddleSize, kMiddleSize, false);
  reduced->SetName(key.picNameID + "_lineTex_middle");
  reduced->SetFilterMode(FilterMode::Bilinear);
  // The full drawing is neither cached nor returned, so it has to be freed here.
  DestroyImmediate(full);
  return reduced;
}

std::shared_ptr<TextureCache> Cached(const TextureKey& key) {
  return DataCacheManager::Instance()->GetTextureCache(key.picNameID, key.tType, key.aType);
}

void Answer(const TextureAnswer& onFinish, std::shared_ptr<TextureCache> entry, int callbackID) {
  const LoadResultType result = entry ? LoadResultType::Success : LoadResultType::Failed;
  if (entry) entry->Retain();
  onFinish(std::move(entry), result, callbackID);
}

void LoadTexture(const TextureKey& key, TextureMaker make, LoadPriority priority, bool needUpdate,
                 const TextureAnswer& onFinish, int callbackID) {
  const auto onData = [=](const std::shared_ptr<IImageDataCache>& source, LoadResultType result, int) {
    // A failed data load passes its own result on, so a timeout or an abort stays distinguishable
    // from a plain failure.
    if (!source) return onFinish(nullptr, result, callbackID);
    const std::shared_ptr<ImageData> data = source->GetImageData();
    // The data loader retained the entry for this callback. The shared pointer taken above keeps
    // the image data alive after the release.
    source->Release();
    std::shared_ptr<TextureCache> entry = Cached(key);
    if (!entry) {
      entry = DataCacheManager::Instance()->CacheTexture(key.picNameID, key.tType, key.aType,
                                                         make(key, *data), false);
    }
    Answer(onFinish, std::move(entry), callbackID);
  };
  const auto loadType = needUpdate ? ImageDataLoadType::NeedUpdate : ImageDataLoadType::NoNeedUpdate;
  ImageDataLoader::LoadImageDataWithLoadType(key.picNameID, priority, loadType, onData, callbackID);
}

}  // namespace

void ImageDataLoader::DoLoadPictureRaw(const std::string& picNameID, PicTextureType tType,
                                       PicAspectType aType, LoadPriority priority,
                                       const TextureAnswer& onFinish, int callbackID) {
  if (tType != PicTextureType::NoPaint_High && tType != PicTextureType::NoPaint_Middle) {
    return Answer(onFinish, nullptr, callbackID);
  }
  const TextureKey key{picNameID, tType, aType};
  const bool isStale =
      PictureLoader::CheckIfPicNeedUpdateFromNet(picNameID, PicMD5Type::ImageData).needUpdate;
  // A cached texture answers at once only while the picture's data is not stale. The flag is also
  // passed on, so outdated data is downloaded rather than read from disk.
  if (auto entry = Cached(key); entry && !isStale) return Answer(onFinish, std::move(entry), callbackID);
  LoadTexture(key, MakeLineDrawing, priority, isStale, onFinish, callbackID);
}

void ImageDataLoader::LoadPictureFromImageData(const std::string& picNameID, PicTextureType tType,
                                               PicAspectType aType, LoadPriority priority, bool needUpdate,
                                               const TextureAnswer& onFinish, int callbackID) {
  // The texture cache is not consulted up front here, so the picture's data is loaded even when
  // the icon is already cached.
  LoadTexture({picNameID, tType, aType}, MakeIcon, priority, needUpdate, onFinish, callbackID);
}

}  // namespace hueloom
