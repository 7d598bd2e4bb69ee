/*
 * Brings a picture's parsed data into the shared cache and hands the caller a retained entry.
 * Start picks the source: a stale catalogue picture is downloaded at once; otherwise the cache is
 * tried, then the built-in asset or the earlier download, and a missing or unparsable earlier
 * download leads to the network unless the load is LocalOnly. Bytes from every source pass through
 * Cache, and each outcome leaves through Answer. Some answers come before the public call returns,
 * others from a loader's callback, so callers must be ready for both.
 */
#include "net/pictures/image_data/image_data_loader.h"

#include "app/data/data_helper.h"
#include "app/files/file_loader.h"
#include "app/files/file_writer.h"
#include "app/storage/path_define.h"
#include "engine/storage/files.h"
#include "formats/image_data_parser.h"
#include "net/catalogue/net_data_manager.h"
#include "net/pictures/cache/data_cache_manager.h"
#include "net/pictures/loading/load_results.h"
#include "net/queue/net_loader.h"
#include "net/url/net_url_define.h"

namespace hueloom {
namespace {

MD5ConfigDataProxy* Digests() {
  return NetDataManager::Instance()->mD5ConfigDataProxy();
}

// One caller's request. The loaders' callbacks each carry a copy.
struct ImageDataLoad {
  void Start() const;

  std::string picNameID;
  LoadPriority priority;
  ImageDataLoadType loadType;
  ImageDataLoader::ImageDataProgress onLoadProgress;
  ImageDataLoader::ImageDataAnswer onFinish;
  int callbackID;

 private:
  bool IsStale() const;
  void LoadBuiltIn() const;
  void LoadEarlierDownload() const;
  void Download() const;
  void OnDownloaded(const NetLoadRequest& request, int callbackIndex) const;

  std::shared_ptr<ImageDataCache> Cached() const;
  std::shared_ptr<ImageDataCache> Cache(const Bytes& bytes, bool replace) const;
  void Answer(std::shared_ptr<ImageDataCache> entry, LoadResultType failure = LoadResultType::Failed) const;
};

void ImageDataLoad::Start() const {
  const std::shared_ptr<IPicData> picture = DataHelper::GetGenericPicData(picNameID);
  if (!picture) return Answer(nullptr);
  // Staleness is tested before the cache, or a cached copy that the digests have outdated would be
  // answered. Built-in pictures skip the test, so even NeedUpdate is served from the cache or the
  // asset for them.
  if (!picture->GetIsLocal() && IsStale()) return Download();
  if (auto entry = Cached()) {
    StartProgress(onLoadProgress, false)(1);
    return Answer(std::move(entry));
  }
  picture->GetIsLocal() ? LoadBuiltIn() : LoadEarlierDownload();
}

// CheckUpdate alone asks the digests. NeedUpdate counts as stale without a check, while
// NoNeedUpdate and LocalOnly both come out false and go on to the local copies.
bool ImageDataLoad::IsStale() const {
  if (loadType != ImageDataLoadType::CheckUpdate) return loadType == ImageDataLoadType::NeedUpdate;
  return Digests()->CheckPicUpdate(picNameID, PicMD5Type::ImageData);
}

void ImageDataLoad::LoadBuiltIn() const {
  const auto onLoaded = [load = *this](const FileLoadRequest& request, int) {
    // The cache may have been filled while the file was being read; with replace false that entry
    // is kept and these bytes are not parsed.
    if (request.error().empty()) return load.Answer(load.Cache(request.bytes, false));
    Log::Warning(
        "DataManager: _DoLoadImageData_Local(): FileLoad error! picNameID = {0}, filePath = {1}, error = {2}",
        load.picNameID, request.filePath(), request.error());
    load.Answer(nullptr, FailureOf(request));
  };
  FileLoader::Instance()->LoadFile(PathDefine::GetLocalImageDataSubPath(picNameID),
                                   FilePathType::www_BuiltInAssets_sub, priority, onLoaded,
                                   StartProgress(onLoadProgress, false), callbackID);
}

void ImageDataLoad::LoadEarlierDownload() const {
  if (const std::optional<Bytes> bytes = ReadFile(PathDefine::GetDownloadedImageDataPath(picNameID))) {
    StartProgress(onLoadProgress, false)(1);
    // Bytes that do not parse fall through to the line below, so an unusable file leads to a fresh
    // download unless the load is LocalOnly. The caller then sees a finished local progress run
    // followed by a second one for the network.
    if (auto entry = Cache(*bytes, false)) return Answer(std::move(entry));
  }
  loadType == ImageDataLoadType::LocalOnly ? Answer(nullptr) : Download();
}

void ImageDataLoad::Download() const {
  const auto onDownloaded = [load = *this](const NetLoadRequest& request, int callbackIndex, int) {
    load.OnDownloaded(request, callbackIndex);
  };
  NetLoader::Instance()->Load(NetUrlDefine::GetPicImageDataUrl(picNameID), priority, onDownloaded,
                              StartProgress(onLoadProgress, true), callbackID);
}

void ImageDataLoad::OnDownloaded(const NetLoadRequest& request, int callbackIndex) const {
  if (!request.error().empty()) {
    if (!request.isAbort()) {
      Log::Warning(
          "DataManager: _DoLoadImageData_Net(): NetLoad error! picNameID = {0}, url = {1}, error = {2}",
          picNameID, request.url().GetCurrentUrl(), request.error());
    }
    return Answer(nullptr, FailureOf(request));
  }
  if (request.bytes().empty()) return Answer(nullptr);

  // Of the callers merged into one download, the first stores it for all.
  if (callbackIndex == 0) {
    // Parsing comes first: bytes that do not parse are neither recorded as current nor written to
    // disk, so the digests do not vouch for them.
    if (!Cache(request.bytes(), true)) return Answer(nullptr);
    Digests()->OnPicUpdateSuccess(picNameID, PicMD5Type::ImageData, request.bytes());
    FileWriter::Instance()->WriteFile(PathDefine::GetDownloadedImageDataPath(picNameID), request.bytes());
  }
  // Each merged caller looks the entry up itself and so takes its own reference in Answer.
  Answer(Cached());
}

std::shared_ptr<ImageDataCache> ImageDataLoad::Cached() const {
  return DataCacheManager::Instance()->GetImageDataCache(picNameID);
}

// Null when the bytes are needed and do not parse.
std::shared_ptr<ImageDataCache> ImageDataLoad::Cache(const Bytes& bytes, bool replace) const {
  if (auto entry = Cached(); entry && !replace) return entry;
  std::shared_ptr<ImageData> data = bytes.empty() ? nullptr : ImageDataParser::ToImageData(bytes);
  return data ? DataCacheManager::Instance()->CacheImageData(picNameID, std::move(data), replace) : nullptr;
}

void ImageDataLoad::Answer(std::shared_ptr<ImageDataCache> entry, LoadResultType failure) const {
  const LoadResultType result = entry ? LoadResultType::Success : failure;
  // One reference is taken for the receiver, who must Release it when done, as LoadTexture does in
  // its data callback.
  if (entry) entry->Retain();
  onFinish(std::move(entry), result, callbackID);
}

}  // namespace

void ImageDataLoader::LoadImageData(const std::string& picNameID, LoadPriority priority, bool localOnly,
                                    ImageDataProgress onLoadProgress, ImageDataAnswer onFinish,
                                    int callbackID) {
  const auto loadType = localOnly ? ImageDataLoadType::LocalOnly : ImageDataLoadType::CheckUpdate;
  // The request is a temporary that dies when Start returns, so callbacks that run later must
  // capture a copy rather than this.
  ImageDataLoad{picNameID, priority, loadType, std::move(onLoadProgress), std::move(onFinish), callbackID}
      .Start();
}

void ImageDataLoader::LoadImageDataWithLoadType(const std::string& picNameID, LoadPriority priority,
                                                ImageDataLoadType loadType, ImageDataAnswer onFinish,
                                                int callbackID) {
  ImageDataLoad{picNameID, priority, loadType, {}, std::move(onFinish), callbackID}.Start();
}

void ImageDataLoader::AbortImageDataLoading(const std::string& picNameID, bool isNet) {
  const std::shared_ptr<IPicData> picture = DataHelper::GetGenericPicData(picNameID);
  if (!picture) return;
  if (isNet) {
    AbortDownload(NetUrlDefine::GetPicImageDataUrl(picNameID));
  } else if (picture->GetIsLocal()) {
    // An earlier download is read inside the call that asks for it, so only this read can be under way.
    AbortFileLoad(PathDefine::GetLocalImageDataSubPath(picNameID));
  }
}

}  // namespace hueloom
