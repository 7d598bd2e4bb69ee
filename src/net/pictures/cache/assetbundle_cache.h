#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/assets/asset_bundle.h"
#include "net/pictures/cache/release_timer.h"

namespace hueloom {

// An open bundle and what has been loaded from it. References work as for ITextureCache.
class AssetbundleCache : public std::enable_shared_from_this<AssetbundleCache> {
 public:
  explicit AssetbundleCache(AssetBundle* bundle) : m_Bundle(bundle) {}

  void Retain() { m_timer.Retain(); }
  void Release() { m_timer.Release(); }
  int referenceCount() const { return m_timer.referenceCount(); }
  int asyncLoadAssetsRequestCount() const { return m_AsyncLoadAssetsRequestCount; }
  // Let go by every user, or marked and waiting for its loads: a tick may mark or unload it.
  bool isReleasing() const { return m_timer.isRunning() || m_timer.isMarked(); }
  bool shouldRelease() const { return m_timer.isMarked() && m_AsyncLoadAssetsRequestCount == 0; }

  AssetBundle* GetBundle() const { return m_Bundle; }
  std::string GetBundleName() const { return m_Bundle ? m_Bundle->name() : ""; }
  const std::vector<std::string>& GetAllAssetNames();

  // Answers inside the call for an asset that is already loaded; null when it is missing or no T.
  template <class T>
  void LoadAssetAsync(const std::string& name, std::function<void(T*)> callback) {
    LoadResourceAsync(name, [callback](Resource* asset) { callback(dynamic_cast<T*>(asset)); });
  }

  void Tick();
  // Unloads the bundle with everything that was loaded from it.
  void Destroy();

 private:
  void LoadResourceAsync(const std::string& name, std::function<void(Resource*)> callback);
  static Routine Load(std::shared_ptr<AssetbundleCache> self, std::string name,
                      std::function<void(Resource*)> callback);

  Ref<AssetBundle> m_Bundle;
  ReleaseTimer m_timer;
  std::vector<std::string> m_AllAssetNames;
  int m_AsyncLoadAssetsRequestCount = 0;
  std::map<std::string, Ref<Resource>> m_AssetCacheDic;
};

}  // namespace hueloom
