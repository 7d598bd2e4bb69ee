/*
 * Loads an asset bundle from the cache, the downloaded file or the network, in that order, and
 * hands the caller a retained cache entry. With CheckUpdate, a bundle that the digests call
 * outdated goes straight to the network instead. A local read that finds nothing usable ends in
 * OnNoLocalCopy, which downloads unless the load is LocalOnly. Bundles from either source go
 * through Cache, and each outcome leaves through Answer with a flag that tells the network from a
 * local source. The cache and the digests are keyed by fileName, while the url is built from
 * picNameID.
 */
#include "net/pictures/loading/assetbundle_proxy.h"

#include "app/files/file_loader.h"
#include "app/files/file_writer.h"
#include "app/state/app_const.h"
#include "app/storage/path_define.h"
#include "engine/codec/enum_name.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "net/catalogue/net_data_manager.h"
#include "net/pictures/cache/assetbundle_cache_manager.h"
#include "net/pictures/loading/load_results.h"
#include "net/queue/net_loader.h"
#include "net/url/net_url_define.h"

namespace hueloom {
namespace {

MD5ConfigDataProxy* Digests() {
  return NetDataManager::Instance()->mD5ConfigDataProxy();
}

// One caller's request. The loaders' callbacks each carry a copy.
struct BundleLoad {
  void Start() const;

  AssetbundleType bundleType;
  std::string picNameID;
  std::string fileName;
  LoadPriority priority;
  AssetbundleLoadType loadType;
  PictureLoader::BundleProgress onLoadProgress;
  PictureLoader::BundleAnswer onFinish;
  int callbackID;

 private:
  std::string filePath() const { return PathDefine::GetDownloadedAssetbundlePath(bundleType, fileName); }
  // The same choice is passed to the file loader and to the net loader, so both treat a bundle
  // type alike. APScene has a flag of its own; every other type uses the second one.
  bool isWrapped() const {
    return bundleType == AssetbundleType::APScene ? AppConst::kAPSceneAssetbundleEncoded
                                                  : AppConst::kFAFrameAnimDataAssetbundleEncoded;
  }

  void LoadFile() const;
  void OnFileLoaded(const BundleLoadRequest& request) const;
  void OnNoLocalCopy(LoadResultType failure) const;
  void Download() const;
  void OnDownloaded(const NetLoadRequest& request, int callbackIndex) const;

  std::shared_ptr<AssetbundleCache> Cache(AssetBundle* bundle, const char* source) const;
  void Answer(std::shared_ptr<AssetbundleCache> entry, bool isNet,
              LoadResultType failure = LoadResultType::Failed) const;
};

void BundleLoad::Start() const {
  if (loadType == AssetbundleLoadType::CheckUpdate && Digests()->CheckAssetbundleUpdate(fileName)) {
    return Download();
  }
  auto entry = AssetbundleCacheManager::Instance()->GetBundleCache(fileName);
  if (!entry) return LoadFile();
  // A cached bundle still reports a whole run, progress 0 from StartProgress and then 1, so a
  // progress display completes.
  StartProgress(onLoadProgress, false)(1);
  Answer(std::move(entry), false);
}

void BundleLoad::LoadFile() const {
  if (!FileExists(filePath())) return OnNoLocalCopy(LoadResultType::Failed);
  const FilePathType pathType =
      isWrapped() ? FilePathType::www_Persistent_full : FilePathType::Persistent_full;
  const auto onLoaded = [load = *this](const BundleLoadRequest& request, int) { load.OnFileLoaded(request); };
  FileLoader::Instance()->LoadAssetbundle(filePath(), pathType, priority, isWrapped(), onLoaded,
                                          StartProgress(onLoadProgress, false), callbackID);
}

void BundleLoad::OnFileLoaded(const BundleLoadRequest& request) const {
  if (!request.error().empty()) {
    Log::Warning(
        "AssetbundleProxy: _DoLoadAssetbundle_Local(): FileLoad error! bundleType = {0}, picNameID = {1}, "
        "bundleFileName = {2}, filePath = {3}, error = {4}",
        EnumName(bundleType), picNameID, fileName, request.filePath(), request.error());
    return OnNoLocalCopy(FailureOf(request));
  }
  if (!request.assetbundle) return OnNoLocalCopy(LoadResultType::Failed);
  Answer(Cache(request.assetbundle, "Local"), false);
}

// The failure passed in reaches the caller only for LocalOnly. Other load types go on to the
// network, and the result of the download is what they report.
void BundleLoad::OnNoLocalCopy(LoadResultType failure) const {
  if (loadType == AssetbundleLoadType::LocalOnly) return Answer(nullptr, false, failure);
  Download();
}

void BundleLoad::Download() const {
  const auto onDownloaded = [load = *this](const NetLoadRequest& request, int callbackIndex, int) {
    load.OnDownloaded(request, callbackIndex);
  };
  NetLoader::Instance()->LoadAssetbundle(NetUrlDefine::GetAssetbundleUrl(bundleType, picNameID), priority,
                                         isWrapped(), onDownloaded, StartProgress(onLoadProgress, true),
                                         callbackID);
}

void BundleLoad::OnDownloaded(const NetLoadRequest& request, int callbackIndex) const {
  if (!request.error().empty()) {
    if (!request.isAbort()) {
      Log::Warning(
          "AssetbundleProxy: _DoLoadAssetbundle_Net(): NetLoad error! bundleType = {0}, picNameID = {1}, "
          "bundleFileName = {2} url = {3}, error = {4}",
          EnumName(bundleType), picNameID, fileName, request.url().GetCurrentUrl(), request.error());
    }
    return Answer(nullptr, true, FailureOf(request));
  }
  if (callbackIndex == 0) {
    if (request.bytes().empty() || !request.assetbundle()) return Answer(nullptr, true);
    Cache(request.assetbundle(), "Net");
    // Cache may have destroyed the request's bundle by now, so from here on the raw bytes are used
    // and the answer is looked up in the cache.
    Digests()->OnAssetbundleUpdateSuccess(fileName, request.bytes());
    FileWriter::Instance()->WriteFile(filePath(), request.bytes());
  }
  Answer(AssetbundleCacheManager::Instance()->GetBundleCache(fileName), true);
}

std::shared_ptr<AssetbundleCache> BundleLoad::Cache(AssetBundle* bundle, const char* source) const {
  // A wrong name is logged but not refused: the bundle is still cached under fileName. The source
  // fills placeholder 3, so Net gives _DoLoadAssetbundle_Net() in the message.
  if (bundle->name() != fileName) {
    Log::Error(
        "AssetbundleProxy: _DoLoadAssetbundle_{3}(): assetbundle.name != bundleFileName, picNameID = {0}, "
        "bundleFileName = {1}, bundle.name = {2}",
        picNameID, fileName, bundle->name(), source);
  }
  // The bundle belongs to the cache afterwards unless the entry holds a different one, in which
  // case the new bundle is this code's to destroy.
  auto entry = AssetbundleCacheManager::Instance()->CacheBundle(fileName, bundle);
  // Another load got there while this one was reading.
  if (entry->GetBundle() != bundle) Destroy(bundle);
  return entry;
}

void BundleLoad::Answer(std::shared_ptr<AssetbundleCache> entry, bool isNet, LoadResultType failure) const {
  const LoadResultInfo result{isNet, entry ? LoadResultType::Success : failure};
  if (entry) entry->Retain();
  onFinish(std::move(entry), result, callbackID);
}

}  // namespace

void AssetbundleProxy::LoadAssetbundle(AssetbundleType bundleType, const std::string& picNameID,
                                       LoadPriority priority, AssetbundleLoadType loadType,
                                       PictureLoader::BundleProgress onLoadProgress,
                                       PictureLoader::BundleAnswer onFinish, int callbackID) {
  const std::string fileName = PathDefine::GetAssetbundleFileName(bundleType, picNameID);
  // The file name is derived once here and serves as cache key, digest key and part of the local
  // path, so the three agree.
  BundleLoad{bundleType,          picNameID, fileName, priority, loadType, std::move(onLoadProgress),
             std::move(onFinish), callbackID}
      .Start();
}

}  // namespace hueloom
