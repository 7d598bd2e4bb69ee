#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/files/load_types.h"
#include "app/storage/pic_texture_type.h"
#include "engine/core/bytes.h"

namespace hueloom {

class AssetbundleCache;
class ITextureCache;
class Texture2D;
enum class PicMD5Type;

struct CheckPicNeedUpdateResult {
  bool needUpdate = false;
  bool isLocal = false;
};

// DataManager's operations on pictures: from the cache, else from an earlier download's file, else from the
// content hosts. They keep no state; the loaders merge concurrent requests. Main thread only.
//
// An answer may come inside the call. What it brings carries one reference that the receiver must release,
// also if it no longer wants it, so do not wrap these callbacks in Bind.
class PictureLoader {
 public:
  using TextureAnswer = std::function<void(std::shared_ptr<ITextureCache>, LoadResultType, int callbackID)>;
  using BundleAnswer = std::function<void(std::shared_ptr<AssetbundleCache>, LoadResultInfo, int callbackID)>;
  using BundleProgress = std::function<void(LoadProgressInfo)>;

  // Recovery downloads a painted thumbnail whose file is missing.
  static void LoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                          PicSourceType sType, LoadPriority priority, bool recoverFromNetIfNotExist,
                          TextureAnswer onFinish, int callbackID);
  static void AbortPictureLowLoading(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                     PicSourceType sType);

  // Fetches the small line thumbnail into its file, without decoding it.
  static void LoadImageIconFromNetInBackground(const std::string& picNameID,
                                               std::function<void(bool)> onFinish);

  static CheckPicNeedUpdateResult CheckIfPicNeedUpdateFromNet(const std::string& picNameID,
                                                              PicMD5Type md5Type);

  // Nothing for the large line drawings, and without a file.
  static std::optional<Bytes> LoadPictureBytesImmediate(const std::string& picNameID, PicTextureType tType,
                                                        PicAspectType aType);
  // A readable texture that the caller destroys, or null.
  static Texture2D* LoadPictureImmediateNotCache(const std::string& picNameID, PicTextureType tType,
                                                 PicAspectType aType);

  static void LoadAssetbundle(AssetbundleType bundleType, const std::string& picNameID, LoadPriority priority,
                              bool localOnly, BundleProgress onLoadProgress, BundleAnswer onFinish,
                              int callbackID);
  static void AbortFADataAssetbundleLoading(const std::string& picNameID, bool isColor);
  static void AbortAPSceneAssetbundleLoading(const std::string& picNameID, bool isNet);
};

}  // namespace hueloom
