#pragma once

#include <map>
#include <memory>

#include "engine/codec/ordered_map.h"
#include "engine/core/event.h"
#include "framework/core/scene_singleton.h"

namespace hueloom {

// Loads templates, textures, clips and texts by path, and remembers what it found. It owns none of them.
// A missing asset, or one that is no T, is null and no error. Main thread only.
class ResourceManager : public SceneSingleton<ResourceManager> {
 public:
  using AssetCallback = std::function<void(Object*)>;
  using ProgressCallback = std::function<void(float)>;

  // From the cache, else from the bundle that the bundle table names, else from the built-in assets.
  template <class T>
  T* Load(const std::string& path) {
    return dynamic_cast<T*>(LoadObject(path));
  }
  template <class T>
  T* GetFromAssetBundle(const std::string& pathInResources) {
    return dynamic_cast<T*>(LoadFromBundle(pathInResources));
  }

  // From the built-in assets. Requests for one path share a read; a cached asset answers inside the call.
  // The check misses the move of onProgress inside a template.
  template <class T>
  void LoadAsync(const std::string& path, std::function<void(T*)> onFinish,
                 ProgressCallback onProgress = {}) {  // NOLINT(performance-unnecessary-value-param)
    const auto finish = [onFinish = std::move(onFinish)](Object* asset) {
      if (onFinish) onFinish(dynamic_cast<T*>(asset));
    };
    LoadObjectAsync(path, finish, std::move(onProgress));
  }
  // Each path's callback gets its asset. An empty map calls nothing.
  void LoadMultiAsync(const OrderedMap<std::string, AssetCallback>& loadInfo, Action onAllFinish,
                      ProgressCallback onTotalProgress = {});

  void ClearAsset(const std::string& assetPath) { m_assetsDic.erase(assetPath); }
  // Also abandons the loads in flight, whose callbacks never run.
  void Clear();

 private:
  struct AssetLoadInfo {
    Event<Object*> onFinish;
    Event<float> onProgress;
    RoutineHandle routine;
  };

  Object* Cached(const std::string& path) const;
  Object* LoadObject(const std::string& path);
  static Object* LoadFromBundle(const std::string& path);
  void LoadObjectAsync(const std::string& path, AssetCallback onFinish, ProgressCallback onProgress);
  Routine Read(std::string path, std::shared_ptr<AssetLoadInfo> load);

  std::map<std::string, Ref<Object>> m_assetsDic;
  std::map<std::string, std::shared_ptr<AssetLoadInfo>> m_loadingAssetDic;
};

}  // namespace hueloom
