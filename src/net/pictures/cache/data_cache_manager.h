#pragma once

#include <map>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "net/pictures/cache/image_data_cache.h"
#include "net/pictures/cache/texture_cache.h"

namespace hueloom {

// The picture textures and picture data in memory, shared by every view that shows them and let go shortly
// after the last one has. Nothing here takes a reference for its caller. Main thread only.
class DataCacheManager : public SceneSingleton<DataCacheManager> {
 public:
  std::shared_ptr<TextureCache> GetTextureCache(const std::string& picNameID, PicTextureType tType,
                                                PicAspectType aType) const;
  // The entry now under the key; null for an empty id or no texture. The cache owns `tex` only if that entry
  // holds it. A replaced entry works on until its users have released it.
  std::shared_ptr<TextureCache> CacheTexture(const std::string& picNameID, PicTextureType tType,
                                             PicAspectType aType, Texture2D* tex,
                                             bool replaceIfExistAndDifferent);
  void ReleaseTexture(const std::string& picNameID, PicTextureType tType, PicAspectType aType, bool instant);
  void RemoveTextureCache(const std::string& picNameID);
  void ReleaseAllUnusedTextures();

  std::shared_ptr<ImageDataCache> GetImageDataCache(const std::string& picNameID) const;
  // Unlike a texture, replaced data is dropped even while in use.
  std::shared_ptr<ImageDataCache> CacheImageData(const std::string& picNameID,
                                                 std::shared_ptr<ImageData> imageData,
                                                 bool replaceIfExistAndDifferent);
  void ReleaseImageData(const std::string& picNameID);
  void ReleaseAllImageDatas();

 private:
  using TextureList = std::vector<std::shared_ptr<TextureCache>>;

  void OnInit() override;
  // Whether the next tick of each routine below has anything to look at. Until one has, the loop is not woken
  // for it.
  static bool AnyTextureReleasing();
  static bool AnyImageDataReleasing();
  static bool AnyRemovedTexture();
  Routine TickTexCaches();
  Routine TickImageDataCaches();
  Routine ProcessDestroyTextureCache();
  void DoTickTexCaches(bool releaseInstantIfNeed);
  TextureList TakeUnusedRemovedTextures();

  std::map<TextureKey, std::shared_ptr<TextureCache>> m_TexCacheDic;
  std::map<std::string, std::shared_ptr<ImageDataCache>> m_ImageDataCacheDic;
  TextureList m_RemovedTexCacheList;
};

}  // namespace hueloom
