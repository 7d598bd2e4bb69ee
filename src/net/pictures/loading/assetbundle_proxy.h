#pragma once

#include "app/data/data_proxy.h"
#include "net/pictures/loading/picture_loader.h"

namespace hueloom {

enum class AssetbundleLoadType { CheckUpdate = 0, NoNeedUpdate = 1, LocalOnly = 2 };

// Brings the bundles of animated pictures into the bundle cache, from their files or the content hosts.
// It stores nothing itself. Answers follow the rules of PictureLoader.
class AssetbundleProxy : public DataProxy {
 public:
  void Load() override { m_IsDone = true; }

  static void LoadAssetbundle(AssetbundleType bundleType, const std::string& picNameID, LoadPriority priority,
                              AssetbundleLoadType loadType, PictureLoader::BundleProgress onLoadProgress,
                              PictureLoader::BundleAnswer onFinish, int callbackID);
};

}  // namespace hueloom
