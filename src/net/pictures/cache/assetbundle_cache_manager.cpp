/*
 * Keeps one entry per open bundle in a map and decides when it is unloaded. ReleaseBundleImmediate
 * does so inside the call once the count is down to 0; otherwise a loop ticks the entries and
 * drops those that are marked and have no load pending. Callers retain and release the entries
 * themselves.
 */
#include "net/pictures/cache/assetbundle_cache_manager.h"

#include <algorithm>

#include <boost/algorithm/string/case_conv.hpp>

namespace hueloom {
namespace {

constexpr double kTickSeconds = 1.0;

// "Pics_A" and "pics_a" give the same key. The classic locale keeps the result independent of the
// user's language settings.
std::string KeyOf(const std::string& name) {
  return boost::to_lower_copy(name, std::locale::classic());
}

}  // namespace

void AssetbundleCacheManager::OnInit() {
  StartRoutine(TickCaches());
}

std::shared_ptr<AssetbundleCache> AssetbundleCacheManager::GetBundleCache(
    const std::string& bundleName) const {
  const auto found = m_BundleCacheDic.find(KeyOf(bundleName));
  return found == m_BundleCacheDic.end() ? nullptr : found->second;
}

std::shared_ptr<AssetbundleCache> AssetbundleCacheManager::GetBundleCache(const AssetBundle* bundle) const {
  return bundle ? GetBundleCache(bundle->name()) : nullptr;
}

std::shared_ptr<AssetbundleCache> AssetbundleCacheManager::CacheBundle(const std::string& bundleFileName,
                                                                       AssetBundle* bundle) {
  if (!bundle) return nullptr;
  std::shared_ptr<AssetbundleCache>& entry = m_BundleCacheDic[KeyOf(bundleFileName)];
  if (!entry) entry = std::make_shared<AssetbundleCache>(bundle);
  return entry;
}

bool AssetbundleCacheManager::ReleaseBundleImmediate(const AssetBundle* bundle) {
  // This copy keeps the entry alive past the erase below, so that Destroy() can still run on it.
  // The erase has to come first because its key is read from the bundle, which Destroy() unloads.
  const std::shared_ptr<AssetbundleCache> entry = GetBundleCache(bundle);
  if (!entry) return false;
  entry->Release();
  if (entry->referenceCount() < 1) {
    m_BundleCacheDic.erase(KeyOf(bundle->name()));
    entry->Destroy();
  }
  return true;
}

bool AssetbundleCacheManager::AnyReleasing() {
  const AssetbundleCacheManager* self = InstanceNotAutoCreate();
  return self && std::ranges::any_of(self->m_BundleCacheDic,
                                     [](const auto& item) { return item.second->isReleasing(); });
}

// A tick marks only bundles that every user has let go of, so only those have the loop woken for it.
Routine AssetbundleCacheManager::TickCaches() {
  const Wait tick = WakingWhile(Seconds{kTickSeconds}, &AnyReleasing);
  while (true) {
    co_await tick;
    std::erase_if(m_BundleCacheDic, [](const auto& item) {
      AssetbundleCache& entry = *item.second;
      entry.Tick();
      // Destroy() touches neither the mark nor the load count, so the second shouldRelease() gives
      // the same answer and the entry leaves the map.
      if (entry.shouldRelease()) entry.Destroy();
      return entry.shouldRelease();
    });
  }
}

}  // namespace hueloom
