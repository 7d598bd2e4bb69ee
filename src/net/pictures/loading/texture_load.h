#pragma once

#include "net/pictures/cache/texture_cache.h"
#include "net/pictures/loading/picture_loader.h"
#include "net/url/net_url.h"

namespace hueloom {

class NetLoadRequest;
struct TextureLoadRequest;

// One caller's request for a texture, on its way through the cache, the file and the download. The loaders'
// callbacks each carry a copy.
struct TextureLoad {
  // Nothing for a picture that the catalogue does not know, and for kinds that have no download.
  static std::optional<NetUrl> UrlOf(const std::string& picNameID, PicTextureType tType, PicSourceType sType);

  void Start(bool recoverFromNetIfNotExist) const;

  TextureKey key;
  PicSourceType sType;
  LoadPriority priority;
  PictureLoader::TextureAnswer onFinish;
  int callbackID;
  // Set on a second try from a built-in picture's own thumbnail, after the copy on disk did not decode.
  bool isRestoredCopy = false;

 private:
  bool isIcon() const { return key.tType == PicTextureType::NetImageIcon; }
  bool isOutsideImage() const { return isIcon() && sType != PicSourceType::Default; }
  std::optional<PicMD5Type> md5Type() const;
  // The catalogue's digest that a download must have.
  std::optional<PicMD5Type> downloadMD5Type() const;
  std::string filePath() const;
  bool IsStale() const;
  bool MayDownload(bool recoverFromNetIfNotExist) const;

  bool LoadLocalCopy(bool recoverFromNetIfNotExist) const;
  void OnFileLoaded(const TextureLoadRequest& request, bool recoverFromNetIfNotExist) const;
  void ForgetLocalCopy() const;
  void Download() const;
  void OnDownloaded(const NetLoadRequest& request, int callbackIndex) const;
  void KeepDownload(const Bytes& bytes) const;

  std::shared_ptr<TextureCache> Cached() const;
  std::shared_ptr<TextureCache> Cache(Texture2D* texture, bool replace) const;
  void Answer(std::shared_ptr<TextureCache> entry, LoadResultType failure = LoadResultType::Failed) const;
};

}  // namespace hueloom
