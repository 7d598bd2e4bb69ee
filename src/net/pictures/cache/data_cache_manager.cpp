/*
 * Holds picture textures and picture data in two maps and runs three independent loops that let go
 * of what is unused. A texture entry leaves its map when a tick finds it marked; one that is
 * replaced or removed by id moves to a side list instead, where it waits until its reference count
 * is 0. Picture data has no such list: replacing it destroys the old entry at once.
 * ReleaseAllUnusedTextures does the work of both texture loops in one call, without their delays.
 */
#include "net/pictures/cache/data_cache_manager.h"

#include <algorithm>
#include <utility>

#include "engine/render/residency.h"

namespace hueloom {
namespace {

constexpr double kTextureTickSeconds = 0.5;
constexpr double kImageDataTickSeconds = 1.3;
constexpr double kRemovedTextureTickSeconds = 0.6;

}  // namespace

void DataCacheManager::OnInit() {
  StartRoutine(TickTexCaches());
  StartRoutine(TickImageDataCaches());
  StartRoutine(ProcessDestroyTextureCache());
  // As a screen comes that covers the windows, even a picture kept a while on purpose goes.
  Residency::onRoomWanted.Add(this, &DataCacheManager::ReleaseAllUnusedTextures);
}

std::shared_ptr<TextureCache> DataCacheManager::GetTextureCache(const std::string& picNameID,
                                                                PicTextureType tType,
                                                                PicAspectType aType) const {
  const auto found = m_TexCacheDic.find({picNameID, tType, aType});
  return found == m_TexCacheDic.end() ? nullptr : found->second;
}

std::shared_ptr<TextureCache> DataCacheManager::CacheTexture(const std::string& picNameID,
                                                             PicTextureType tType, PicAspectType aType,
                                                             Texture2D* tex,
                                                             bool replaceIfExistAndDifferent) {
  if (picNameID.empty() || !tex) return nullptr;
  const TextureKey key{picNameID, tType, aType};
  // For a new key this adds an empty slot, which is filled below before returning, so no null
  // entry stays in the map.
  std::shared_ptr<TextureCache>& entry = m_TexCacheDic[key];
  if (entry) {
    if (!replaceIfExistAndDifferent || entry->GetTexture() == tex) return entry;
    // From here on only the reference count decides: neither the release delay nor a protected
    // time applies to an entry on this list.
    m_RemovedTexCacheList.push_back(entry);
  }
  // A new entry has a count of 0 but its timer is not running, so no tick, not even a forced one,
  // takes it until Release() has been called on it.
  entry = std::make_shared<TextureCache>(tex, key);
  return entry;
}

// Reaches only the entry now under the key. A user of a replaced entry has to release it through
// its own pointer. With `instant`, the forced tick covers the whole map, so other unused textures
// go too.
void DataCacheManager::ReleaseTexture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                      bool instant) {
  if (const auto entry = GetTextureCache(picNameID, tType, aType)) entry->Release();
  if (instant) DoTickTexCaches(true);
}

// Takes out every texture type and aspect of the picture. Textures still in use stay valid on the
// side list until released.
void DataCacheManager::RemoveTextureCache(const std::string& picNameID) {
  std::erase_if(m_TexCacheDic, [&](const auto& item) {
    if (item.first.picNameID != picNameID) return false;
    m_RemovedTexCacheList.push_back(item.second);
    return true;
  });
}

// The forced tick empties the map of unused entries, and the second step does the same for the
// side list, which the tick does not look at.
void DataCacheManager::ReleaseAllUnusedTextures() {
  DoTickTexCaches(true);
  for (const auto& entry : TakeUnusedRemovedTextures()) entry->Destroy(true);
}

std::shared_ptr<ImageDataCache> DataCacheManager::GetImageDataCache(const std::string& picNameID) const {
  const auto found = m_ImageDataCacheDic.find(picNameID);
  return found == m_ImageDataCacheDic.end() ? nullptr : found->second;
}

std::shared_ptr<ImageDataCache> DataCacheManager::CacheImageData(const std::string& picNameID,
                                                                 std::shared_ptr<ImageData> imageData,
                                                                 bool replaceIfExistAndDifferent) {
  if (picNameID.empty() || !imageData) return nullptr;
  std::shared_ptr<ImageDataCache>& entry = m_ImageDataCacheDic[picNameID];
  if (entry) {
    if (!replaceIfExistAndDifferent || entry->GetImageData() == imageData) return entry;
    // Users who still hold the old entry get null from its GetImageData() after this.
    entry->Destroy();
  }
  entry = std::make_shared<ImageDataCache>(std::move(imageData), picNameID);
  return entry;
}

void DataCacheManager::ReleaseImageData(const std::string& picNameID) {
  if (const auto entry = GetImageDataCache(picNameID)) entry->Release();
}

void DataCacheManager::ReleaseAllImageDatas() {
  // The map is emptied before the first entry is destroyed, so a lookup no longer finds any of
  // them. Entries in use go as well: ForceMarkRelease() sets their count to 0.
  for (const auto& [picNameID, entry] : std::exchange(m_ImageDataCacheDic, {})) {
    entry->ForceMarkRelease();
    entry->Destroy();
  }
}

void DataCacheManager::DoTickTexCaches(bool releaseInstantIfNeed) {
  std::erase_if(m_TexCacheDic, [releaseInstantIfNeed](const auto& item) {
    TextureCache& entry = *item.second;
    entry.Tick(releaseInstantIfNeed);
    // Destroy() leaves the flag as it is, so the line below still sees it and the entry is erased.
    if (entry.releaseFlag()) entry.Destroy(releaseInstantIfNeed);
    return entry.releaseFlag();
  });
}

// Moves the unused entries out of the side list and hands them to the caller, who must destroy
// them: nothing else in the cache refers to them afterwards.
DataCacheManager::TextureList DataCacheManager::TakeUnusedRemovedTextures() {
  TextureList unused;
  std::erase_if(m_RemovedTexCacheList, [&unused](const auto& entry) {
    if (entry->referenceCount() > 0) return false;
    unused.push_back(entry);
    return true;
  });
  return unused;
}

bool DataCacheManager::AnyTextureReleasing() {
  const DataCacheManager* self = InstanceNotAutoCreate();
  return self && std::ranges::any_of(self->m_TexCacheDic,
                                     [](const auto& item) { return item.second->isReleasing(); });
}

bool DataCacheManager::AnyImageDataReleasing() {
  const DataCacheManager* self = InstanceNotAutoCreate();
  return self && std::ranges::any_of(self->m_ImageDataCacheDic,
                                     [](const auto& item) { return item.second->isReleasing(); });
}

bool DataCacheManager::AnyRemovedTexture() {
  const DataCacheManager* self = InstanceNotAutoCreate();
  return self && !self->m_RemovedTexCacheList.empty();
}

// A tick marks only entries that every user has let go of, so only those have the loop woken for it.
Routine DataCacheManager::TickTexCaches() {
  const Wait tick = WakingWhile(Seconds{kTextureTickSeconds}, &AnyTextureReleasing);
  while (true) {
    co_await tick;
    DoTickTexCaches(false);
  }
}

// This and the next let go of one entry a frame, since theirs may be large. Data replaced while this goes
// round is no longer the cache's, so the entries still in it tell whether a step has anything to mark.
Routine DataCacheManager::TickImageDataCaches() {
  const Wait tick = WakingWhile(Seconds{kImageDataTickSeconds}, &AnyImageDataReleasing);
  const Wait nextEntry = WakingWhile(NextFrame{}, &AnyImageDataReleasing);
  while (true) {
    co_await tick;
    // A copy, because the map can change while the loop is suspended between entries. It also
    // keeps entries that are dropped meanwhile valid until the round is over.
    const auto entries = m_ImageDataCacheDic;
    for (const auto& [picNameID, entry] : entries) {
      entry->Tick();
      // The id may have been given to newer data while the earlier entries took their frames.
      if (entry->releaseFlag() && GetImageDataCache(picNameID) == entry) {
        m_ImageDataCacheDic.erase(picNameID);
        entry->Destroy();
      }
      co_await nextEntry;
    }
  }
}

Routine DataCacheManager::ProcessDestroyTextureCache() {
  const Wait tick = WakingWhile(Seconds{kRemovedTextureTickSeconds}, &AnyRemovedTexture);
  while (true) {
    co_await tick;
    // These are off the side list before the first suspension, so a ReleaseAllUnusedTextures()
    // between two frames cannot destroy them a second time.
    const TextureList unused = TakeUnusedRemovedTextures();
    for (const auto& entry : unused) {
      entry->Destroy(false);
      co_await NextFrame{};
    }
  }
}

}  // namespace hueloom
