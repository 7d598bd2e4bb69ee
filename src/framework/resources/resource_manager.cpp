/*
 * Resolves asset paths to objects, either at once or through a routine that reads across frames.
 * Both ways look in m_assetsDic first and store what they read there, under the path exactly as
 * the caller wrote it. Reads in flight wait in m_loadingAssetDic, where a second request for the
 * same path joins the first. A batch is a loop of single requests that share one counter, which
 * another routine watches.
 */
#include "framework/resources/resource_manager.h"

#include <filesystem>
#include <numeric>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/scene/template.h"
#include "framework/resources/asset_bundle_manager.h"

namespace hueloom {
namespace {

// The assets that are not a file of their own.
Object* FindBuiltIn(const std::string& path) {
  if (path == ResourceDefine::kCommonAtlasPath) return Assets::Atlas();
  return const_cast<Template*>(Template::Find(path));  // A template has nothing to change.
}

struct MultiAssetLoader {
  std::vector<float> progress;
  size_t finished = 0;
  float totalProgress = 0;
  ResourceManager::ProgressCallback onTotalProgress;

  void ReportTotal(float total) {
    totalProgress = total;
    if (onTotalProgress) onTotalProgress(total);
  }

  void Report(size_t index, float value) {
    progress[index] = value;
    // The total is the plain mean: of four paths, one at 1, one at 0.5 and two not begun give
    // 0.375.
    ReportTotal(std::accumulate(progress.begin(), progress.end(), 0.0f) /
                static_cast<float>(progress.size()));
  }
};

Routine AwaitAll(std::shared_ptr<MultiAssetLoader> group, Action onAllFinish) {
  while (group->finished < group->progress.size()) co_await NextFrame{};
  // The mean can end just short of 1, for instance by float rounding, so the listener gets a
  // closing 1 unless it has already had it.
  if (group->totalProgress < 1) group->ReportTotal(1);
  if (onAllFinish) onAllFinish();
}

}  // namespace

Object* ResourceManager::Cached(const std::string& path) const {
  const auto found = m_assetsDic.find(path);
  return found != m_assetsDic.end() ? found->second.get() : nullptr;
}

Object* ResourceManager::LoadObject(const std::string& path) {
  if (path.empty()) return nullptr;
  if (Object* cached = Cached(path)) return cached;

  // Cuts the last extension only: "ui/star.png" becomes "ui/star". A name with a dot but no
  // extension would lose its tail, which is why the full path is tried before this one below.
  const std::string bare = std::filesystem::path(path).replace_extension().string();
  Object* asset = LoadFromBundle(path);
  if (!asset) asset = FindBuiltIn(bare);
  if (!asset) asset = Assets::LoadResource(Assets::Exists(path) ? path : bare);
  // A miss is not stored, so the next request searches again.
  if (asset) m_assetsDic[path] = asset;
  return asset;
}

Object* ResourceManager::LoadFromBundle(const std::string& path) {
  const AssetBundleManager* const bundles = AssetBundleManager::Instance();
  std::string bundleName;
  if (!bundles || !bundles->TryGetAssetBundleName(path, bundleName)) return nullptr;
  AssetBundle* const bundle = bundles->GetAssetBundle(bundleName);
  // The bundle is asked for the file name with its extension, "star.png" for "ui/star.png".
  return bundle ? bundle->LoadAsset<Resource>(std::filesystem::path(path).filename().string()) : nullptr;
}

void ResourceManager::LoadObjectAsync(const std::string& path, AssetCallback onFinish,
                                      ProgressCallback onProgress) {
  if (path.empty()) return onFinish(nullptr);
  Object* ready = Cached(path);
  if (!ready) ready = FindBuiltIn(path);
  if (ready) {
    if (onProgress) onProgress(1);
    return onFinish(ready);
  }

  const auto [entry, isNew] = m_loadingAssetDic.try_emplace(path, std::make_shared<AssetLoadInfo>());
  const std::shared_ptr<AssetLoadInfo> load = entry->second;
  load->onFinish.Add(std::move(onFinish));
  if (onProgress) load->onProgress.Add(std::move(onProgress));
  // The callbacks are already attached when the routine starts. A later request for this path
  // finds isNew false and just adds its own callbacks.
  if (isNew) load->routine = StartRoutine(Read(path, load));
}

// The path is taken by value because the routine outlives the caller's string. Its own share of
// the load keeps the events alive after the map entry is erased.
Routine ResourceManager::Read(std::string path, std::shared_ptr<AssetLoadInfo> load) {
  const AssetRequest request = Assets::LoadAsync(path);
  // At least one frame passes before onFinish, even if the read is done at once.
  do {
    co_await NextFrame{};
    load->onProgress.Raise(request.progress());
  } while (!request.isDone());

  // Cache and map are settled before the callbacks run, so a callback that asks for the same path
  // gets the asset, or after a failure starts a new read, instead of joining this finished one.
  if (request.asset()) m_assetsDic[path] = request.asset();
  m_loadingAssetDic.erase(path);
  load->onFinish.Raise(request.asset());
}

void ResourceManager::LoadMultiAsync(const OrderedMap<std::string, AssetCallback>& loadInfo,
                                     Action onAllFinish, ProgressCallback onTotalProgress) {
  if (loadInfo.empty()) return;
  const auto group = std::make_shared<MultiAssetLoader>();
  group->progress.resize(loadInfo.size());
  group->onTotalProgress = std::move(onTotalProgress);

  size_t index = 0;
  for (const auto& [path, callback] : loadInfo) {
    const auto finish = [group, callback = callback](Object* asset) {
      if (callback) callback(asset);
      // Counted after the callback, so that onAllFinish comes after the callback of each path.
      // Cached paths get here while the loop below is still running.
      ++group->finished;
    };
    LoadObjectAsync(path, finish, [group, index](float progress) { group->Report(index, progress); });
    ++index;
  }
  StartRoutine(AwaitAll(group, std::move(onAllFinish)));
}

void ResourceManager::Clear() {
  // Dropping the map entries would not end the reads, as each routine holds its own share of its
  // load and would later write into the emptied cache.
  for (const auto& [path, load] : m_loadingAssetDic) load->routine.Stop();
  m_loadingAssetDic.clear();
  m_assetsDic.clear();
}

}  // namespace hueloom
