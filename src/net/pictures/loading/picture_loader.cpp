/*
 * Serves requests for picture textures and asset bundles, mostly by choosing the path, url and
 * load type and handing the work on to TextureLoad, AssetbundleProxy or the shared loaders.
 * Thumbnail prefetching is steered from here: it checks the digest and the disk, downloads the
 * bytes, has the file written and then records the digest. Two methods read a picture file
 * directly and bypass the caches. The abort methods rebuild the path and url that a load uses, so
 * a change to how either is built must be made on both sides.
 */
#include "net/pictures/loading/picture_loader.h"

#include "app/data/data_helper.h"
#include "app/files/file_writer.h"
#include "app/storage/path_define.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "net/catalogue/net_data_manager.h"
#include "net/pictures/loading/assetbundle_proxy.h"
#include "net/pictures/loading/load_results.h"
#include "net/pictures/loading/texture_load.h"
#include "net/queue/net_loader.h"
#include "net/url/net_url_define.h"

namespace hueloom {
namespace {

std::string BundlePath(AssetbundleType bundleType, const std::string& picNameID) {
  return PathDefine::GetDownloadedAssetbundlePath(bundleType,
                                                  PathDefine::GetAssetbundleFileName(bundleType, picNameID));
}

// The digest is recorded only with the file in place. A cell that scrolled into view in between would take
// the thumbnail for current, find it neither in the cache nor on disk, and stay blank.
void KeepPrefetchedThumbnail(const std::string& picNameID, const Bytes& bytes) {
  const std::string path = PathDefine::GetPicTexturePath(picNameID, PicTextureType::NoPaint_Low);
  FileWriter::Instance()->WriteFile(path, bytes, [picNameID](const FileWriteRequest& written) {
    // The write may finish when the catalogue is gone, and it is not created anew for this. After
    // a failed write the digest stays unrecorded, so a later prefetch fetches the thumbnail again.
    NetDataManager* const catalogue = NetDataManager::InstanceNotAutoCreate();
    if (!catalogue || !written.isWritten) return;
    catalogue->mD5ConfigDataProxy()->OnPicUpdateSuccess(picNameID, PicMD5Type::Icon_Small, written.bytes);
  });
}

}  // namespace

void PictureLoader::LoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                PicSourceType sType, LoadPriority priority, bool recoverFromNetIfNotExist,
                                TextureAnswer onFinish, int callbackID) {
  // Forced before the key is built, so that requests for one icon with different aspects share a
  // single key.
  if (tType == PicTextureType::NetImageIcon) aType = PicAspectType::Normal;
  const TextureLoad load{{picNameID, tType, aType}, sType, priority, std::move(onFinish), callbackID};
  load.Start(recoverFromNetIfNotExist);
}

void PictureLoader::AbortPictureLowLoading(const std::string& picNameID, PicTextureType tType,
                                           PicAspectType aType, PicSourceType sType) {
  if (picNameID.empty() || tType == PicTextureType::NoPaint_Middle) return;
  AbortFileLoad(PathDefine::GetPicTexturePath(picNameID, tType, aType));
  // The recovery of a painted thumbnail is worth finishing.
  if (tType != PicTextureType::Paint_Low) AbortDownload(TextureLoad::UrlOf(picNameID, tType, sType));
}

void PictureLoader::LoadImageIconFromNetInBackground(const std::string& picNameID,
                                                     std::function<void(bool)> onFinish) {
  if (!DataHelper::GetGenericPicData(picNameID)) return onFinish(false);
  const CheckPicNeedUpdateResult check = CheckIfPicNeedUpdateFromNet(picNameID, PicMD5Type::Icon_Small);
  // A current digest is not enough: if the file has gone from the disk, the thumbnail is fetched
  // again.
  const bool onDisk = FileExists(PathDefine::GetPicTexturePath(picNameID, PicTextureType::NoPaint_Low));
  if (check.isLocal || (!check.needUpdate && onDisk)) return onFinish(true);

  const std::optional<NetUrl> url = NetUrlDefine::GetJigsawPic_NoPaintLow_Url(picNameID);
  if (!url) return onFinish(false);
  // True here means that the download is in hand, not that the bytes have arrived.
  if (NetLoader::Instance()->IsLoading(url, NetLoadType::Texture)) return onFinish(true);

  const auto onDownloaded = [picNameID, onFinish = std::move(onFinish)](const NetLoadRequest& request,
                                                                        int callbackIndex, int) {
    if (!request.error().empty() && !request.isAbort()) {
      Log::Warning(
          "DataManager: LoadImageIconFromNetInBackground(): NetLoad error! picNameID = {0}, url = {1}, error "
          "= {2}",
          picNameID, request.url().GetCurrentUrl(), request.error());
    }
    const bool arrived = request.error().empty() && !request.bytes().empty();
    // Merged callers each hear the outcome, but just the first writes the file. The answer below
    // tells of the arrival of the bytes, not of the success of the write.
    if (arrived && callbackIndex == 0) KeepPrefetchedThumbnail(picNameID, request.bytes());
    onFinish(arrived);
  };
  const NetLoadOptions options{
      .priority = LoadPriority::Background2,
      .canAbort = false,
      .digest =
          NetDataManager::Instance()->mD5ConfigDataProxy()->CatalogueMD5(picNameID, PicMD5Type::Icon_Small),
  };
  NetLoader::Instance()->DoLoadRequest(url, options, onDownloaded);
}

CheckPicNeedUpdateResult PictureLoader::CheckIfPicNeedUpdateFromNet(const std::string& picNameID,
                                                                    PicMD5Type md5Type) {
  const std::shared_ptr<IPicData> picture = DataHelper::GetGenericPicData(picNameID);
  // An unknown picture gets the default result rather than an error, so
  // LoadImageIconFromNetInBackground looks the picture up itself first.
  if (!picture) return {};
  if (picture->GetIsLocal()) return {.isLocal = true};
  return {.needUpdate = NetDataManager::Instance()->mD5ConfigDataProxy()->CheckPicUpdate(picNameID, md5Type)};
}

std::optional<Bytes> PictureLoader::LoadPictureBytesImmediate(const std::string& picNameID,
                                                              PicTextureType tType, PicAspectType aType) {
  // Both kinds are made in memory from the picture's data by DoLoadPictureRaw, which writes no
  // texture file for them, so there is nothing to read.
  if (tType == PicTextureType::NoPaint_Middle || tType == PicTextureType::NoPaint_High) return std::nullopt;
  return ReadFile(PathDefine::GetPicTexturePath(picNameID, tType, aType));
}

// The texture goes into no cache, so the caller owns it and must destroy it. Null stands for a
// missing file, a kind without one, or bytes that do not decode.
Texture2D* PictureLoader::LoadPictureImmediateNotCache(const std::string& picNameID, PicTextureType tType,
                                                       PicAspectType aType) {
  const std::optional<Bytes> bytes = LoadPictureBytesImmediate(picNameID, tType, aType);
  if (!bytes) return nullptr;
  Texture2D* const texture = Texture2D::Create(1, 1);
  if (texture->LoadImage(*bytes)) return texture;
  Destroy(texture);
  return nullptr;
}

void PictureLoader::LoadAssetbundle(AssetbundleType bundleType, const std::string& picNameID,
                                    LoadPriority priority, bool localOnly, BundleProgress onLoadProgress,
                                    BundleAnswer onFinish, int callbackID) {
  AssetbundleProxy::LoadAssetbundle(
      bundleType, picNameID, priority,
      localOnly ? AssetbundleLoadType::LocalOnly : AssetbundleLoadType::CheckUpdate,
      std::move(onLoadProgress), std::move(onFinish), callbackID);
}

void PictureLoader::AbortFADataAssetbundleLoading(const std::string& picNameID, bool isColor) {
  if (picNameID.empty()) return;
  const AssetbundleType bundleType = isColor ? AssetbundleType::FAData_Color : AssetbundleType::FAData_Line;
  // A load may be at its file read or at its download, so both are told to stop. BundlePath must
  // give the same string as the load's own filePath, since the request is aborted by its path.
  AbortFileLoad(BundlePath(bundleType, picNameID));
  AbortDownload(NetUrlDefine::GetAssetbundleUrl(bundleType, picNameID));
}

void PictureLoader::AbortAPSceneAssetbundleLoading(const std::string& picNameID, bool isNet) {
  if (picNameID.empty()) return;
  // The caller names the stage to stop, and the other is left running.
  if (isNet) {
    AbortDownload(NetUrlDefine::GetAssetbundleUrl(AssetbundleType::APScene, picNameID));
  } else {
    AbortFileLoad(BundlePath(AssetbundleType::APScene, picNameID));
  }
}

}  // namespace hueloom
