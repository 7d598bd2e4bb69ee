#pragma once

#include "framework/core/scene_singleton.h"
#include "net/pictures/cache/assetbundle_cache.h"

namespace hueloom {

// The open bundles, by file name in any letter case. Nothing here takes a reference for its caller.
// Main thread only.
class AssetbundleCacheManager : public SceneSingleton<AssetbundleCacheManager> {
 public:
  std::shared_ptr<AssetbundleCache> GetBundleCache(const std::string& bundleName) const;
  std::shared_ptr<AssetbundleCache> GetBundleCache(const AssetBundle* bundle) const;
  // An entry that is already there stays, and is the answer. Null without a bundle.
  std::shared_ptr<AssetbundleCache> CacheBundle(const std::string& bundleFileName, AssetBundle* bundle);
  // Releases once and unloads now if nobody holds it; false when the bundle is not cached.
  bool ReleaseBundleImmediate(const AssetBundle* bundle);

 private:
  void OnInit() override;
  static bool AnyReleasing();
  Routine TickCaches();

  std::map<std::string, std::shared_ptr<AssetbundleCache>> m_BundleCacheDic;
};

}  // namespace hueloom
