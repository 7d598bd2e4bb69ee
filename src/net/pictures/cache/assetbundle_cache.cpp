/*
 * Loads assets from one open bundle and remembers each by name, so a repeated request is answered
 * inside the call while a first one runs as a coroutine. Loads in flight are counted, and
 * shouldRelease() stays false until that count is back at 0.
 */
#include "net/pictures/cache/assetbundle_cache.h"

#include "framework/core/coroutine_controller.h"

namespace hueloom {
namespace {

constexpr float kReleaseDelay = 2.0f;

}  // namespace

const std::vector<std::string>& AssetbundleCache::GetAllAssetNames() {
  if (m_Bundle && m_AllAssetNames.empty()) m_AllAssetNames = m_Bundle->GetAllAssetNames();
  return m_AllAssetNames;
}

void AssetbundleCache::LoadResourceAsync(const std::string& name, std::function<void(Resource*)> callback) {
  if (!m_Bundle) return callback(nullptr);
  const auto loaded = m_AssetCacheDic.find(name);
  if (loaded != m_AssetCacheDic.end() && loaded->second) return callback(loaded->second);
  CoroutineController::DoCoroutine(Load(shared_from_this(), name, std::move(callback)));
}

// `self` is taken by value so that the entry outlives the wait even if the manager drops it
// meanwhile.
Routine AssetbundleCache::Load(std::shared_ptr<AssetbundleCache> self, std::string name,
                               std::function<void(Resource*)> callback) {
  ++self->m_AsyncLoadAssetsRequestCount;
  const AssetRequest request = self->m_Bundle->LoadAssetAsync(name);
  co_await request.UntilDone();
  --self->m_AsyncLoadAssetsRequestCount;

  // A failed load is not remembered, so the next request for that name asks the bundle again.
  if (request.asset()) self->m_AssetCacheDic[name] = request.asset();
  callback(request.asset());
}

void AssetbundleCache::Tick() {
  m_timer.MarkIfUnusedFor(kReleaseDelay);
}

void AssetbundleCache::Destroy() {
  m_AssetCacheDic.clear();
  m_AllAssetNames.clear();
  if (m_Bundle) m_Bundle->Unload(true);
  m_Bundle = nullptr;
}

}  // namespace hueloom
