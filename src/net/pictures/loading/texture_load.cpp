#include "net/pictures/loading/texture_load.h"

#include "app/data/data_helper.h"
#include "app/files/file_loader.h"
#include "app/files/file_writer.h"
#include "app/storage/file_util.h"
#include "app/storage/path_define.h"
#include "engine/codec/enum_name.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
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

}  // namespace

std::optional<NetUrl> TextureLoad::UrlOf(const std::string& picNameID, PicTextureType tType,
                                         PicSourceType sType) {
  if (tType == PicTextureType::NetImageIcon) return NetUrlDefine::GetNetImageIconUrl(picNameID, sType, false);
  if (!DataHelper::GetGenericPicData(picNameID)) return std::nullopt;
  switch (tType) {
    case PicTextureType::NoPaint_Low:
      return NetUrlDefine::GetJigsawPic_NoPaintLow_Url(picNameID);
    case PicTextureType::NoPaint_High:
      return NetUrlDefine::GetJigsawPic_NoPaintHigh_Url(picNameID);
    case PicTextureType::Paint_Low:
      return NetUrlDefine::GetJigsawPic_PaintLow_Url(picNameID);
    default:
      return std::nullopt;
  }
}

void TextureLoad::Start(bool recoverFromNetIfNotExist) const {
  if (key.tType == PicTextureType::NoPaint_Middle) return Answer(nullptr);
  if (IsStale()) return Download();
  if (LoadLocalCopy(recoverFromNetIfNotExist)) return;
  // A copy that the digests still record but that is gone from the disk would never be asked for again.
  if (md5Type() && !PictureLoader::CheckIfPicNeedUpdateFromNet(key.picNameID, *md5Type()).isLocal &&
      Digests()->HasPicCopy(key.picNameID, *md5Type())) {
    ForgetLocalCopy();
  }
  if (MayDownload(recoverFromNetIfNotExist)) return Download();
  Answer(nullptr);
}

std::optional<PicMD5Type> TextureLoad::md5Type() const {
  if (key.tType == PicTextureType::NoPaint_Low) return PicMD5Type::Icon_Small;
  if (key.tType == PicTextureType::NoPaint_High) return PicMD5Type::Icon_Medium;
  return std::nullopt;
}

std::optional<PicMD5Type> TextureLoad::downloadMD5Type() const {
  if (key.tType == PicTextureType::Paint_Low) return PicMD5Type::ColorIcon_Small;
  return md5Type();
}

std::string TextureLoad::filePath() const {
  return PathDefine::GetPicTexturePath(key.picNameID, key.tType, key.aType, sType, false);
}

bool TextureLoad::IsStale() const {
  if (isIcon()) return !isOutsideImage() && Digests()->CheckUiImageUpdate(key.picNameID);
  return md5Type() && PictureLoader::CheckIfPicNeedUpdateFromNet(key.picNameID, *md5Type()).needUpdate;
}

// With no copy at hand. For a line drawing the digests decide: a catalogue picture's is downloaded once its
// copy has been taken back.
bool TextureLoad::MayDownload(bool recoverFromNetIfNotExist) const {
  if (!md5Type()) return isIcon() || recoverFromNetIfNotExist;
  return !PictureLoader::CheckIfPicNeedUpdateFromNet(key.picNameID, *md5Type()).isLocal &&
         !Digests()->HasPicCopy(key.picNameID, *md5Type());
}

bool TextureLoad::LoadLocalCopy(bool recoverFromNetIfNotExist) const {
  if (auto entry = Cached()) {
    Answer(std::move(entry));
    return true;
  }
  if (!FileExists(filePath())) return false;
  const auto onLoaded = [load = *this, recoverFromNetIfNotExist](const TextureLoadRequest& request, int) {
    load.OnFileLoaded(request, recoverFromNetIfNotExist);
  };
  FileLoader::Instance()->LoadTexture(filePath(), FilePathType::www_Persistent_full, priority, true, false,
                                      onLoaded, {}, callbackID);
  return true;
}

void TextureLoad::OnFileLoaded(const TextureLoadRequest& request, bool recoverFromNetIfNotExist) const {
  if (request.error().empty()) return Answer(Cache(request.texture, false));
  if (isIcon()) {
    Log::Warning(
        "DataManager: LoadNetImageIcon(): FileLoad error! imageNameID = {0}, filePath = {1}, error = {2}",
        key.picNameID, request.filePath(), request.error());
  } else {
    Log::Warning(
        "DataManager: _DoLoadPicture(): FileLoad error! picNameID = {0}, type = {1}, filePath = {2}, error = "
        "{3}",
        key.picNameID, EnumName(key.tType), request.filePath(), request.error());
  }
  if (request.error() != TextureLoadRequest::kNotAnImage) return Answer(nullptr, FailureOf(request));
  // A copy that does not decode would fail on every launch while the digests call it current.
  ForgetLocalCopy();
  if (MayDownload(recoverFromNetIfNotExist)) return Download();
  // A built-in picture has no download, but the game has its own copy of the thumbnail: tried once, so that a
  // damaged one ends here.
  if (!isRestoredCopy && DataHelper::RestoreBuiltinThumbnail(key.picNameID, key.tType)) {
    TextureLoad again = *this;
    again.isRestoredCopy = true;
    if (again.LoadLocalCopy(recoverFromNetIfNotExist)) return;
  }
  Answer(nullptr);
}

// The table goes to disk before the file goes: a table that still called the copy current after a kill would
// have no copy to try again, nor a reason to download one.
void TextureLoad::ForgetLocalCopy() const {
  if (md5Type()) {
    Digests()->OnPicUpdateFailed(key.picNameID, *md5Type());
    if (Digests()->IsDone()) Digests()->WriteToFile();
  }
  FileUtil::Delete(filePath());
}

void TextureLoad::Download() const {
  if (key.tType == PicTextureType::Paint_High) {
    Log::Warning(
        "DataManager: _LoadImageIconFromNet(): type must be {0}!  Current picNameID = {1}, type = {2}",
        "NoPaint_Low,Paint_Low", key.picNameID, EnumName(key.tType));
  }
  const std::optional<NetUrl> url = UrlOf(key.picNameID, key.tType, sType);
  if (!url) return Answer(nullptr);
  const auto onDownloaded = [load = *this](const NetLoadRequest& request, int callbackIndex, int) {
    load.OnDownloaded(request, callbackIndex);
  };
  const std::optional<PicMD5Type> type = downloadMD5Type();
  const NetLoadOptions options{
      .priority = priority,
      .loadType = NetLoadType::Texture,
      .markTextureNonReadable = true,
      .digest = type ? Digests()->CatalogueMD5(key.picNameID, *type) : std::string(),
  };
  NetLoader::Instance()->DoLoadRequest(url, options, onDownloaded, {}, callbackID);
}

void TextureLoad::OnDownloaded(const NetLoadRequest& request, int callbackIndex) const {
  if (!request.error().empty()) {
    if (!request.isAbort()) {
      Log::Warning("DataManager: {0}(): NetLoad error! {1} = {2}, url = {3}, error = {4}",
                   isIcon() ? "LoadNetImageIcon" : "_LoadImageIconFromNet",
                   isIcon() ? "imageNameID" : "picNameID", key.picNameID, request.url().GetCurrentUrl(),
                   request.error());
    }
    return Answer(nullptr, FailureOf(request));
  }
  if (request.bytes().empty() || !request.texture()) return Answer(nullptr);

  // Of the callers merged into one download, the first stores it for all.
  if (callbackIndex == 0) {
    Cache(request.texture(), true);
    KeepDownload(request.bytes());
  }
  Answer(Cached());
}

void TextureLoad::KeepDownload(const Bytes& bytes) const {
  if (md5Type()) Digests()->OnPicUpdateSuccess(key.picNameID, *md5Type(), bytes);
  if (isIcon() && !isOutsideImage()) Digests()->OnUiImageUpdateSuccess(key.picNameID, bytes);
  // A line drawing that passes for current is never downloaded again, with or without its file.
  const auto onWritten = [picNameID = key.picNameID, type = md5Type()](const FileWriteRequest& request) {
    if (type && !request.isWritten) Digests()->OnPicUpdateFailed(picNameID, *type);
  };
  FileWriter::Instance()->WriteFile(filePath(), bytes, onWritten);
}

std::shared_ptr<TextureCache> TextureLoad::Cached() const {
  return DataCacheManager::Instance()->GetTextureCache(key.picNameID, key.tType, key.aType);
}

std::shared_ptr<TextureCache> TextureLoad::Cache(Texture2D* texture, bool replace) const {
  if (!texture) return nullptr;
  texture->SetName(isOutsideImage() ? std::string(EnumName(sType)) : key.picNameID);
  texture->SetFilterMode(FilterMode::Bilinear);
  texture->SetWrapMode(WrapMode::Clamp);
  auto entry =
      DataCacheManager::Instance()->CacheTexture(key.picNameID, key.tType, key.aType, texture, replace);
  // Another load got there while this one was reading.
  if (!entry || entry->GetTexture() != texture) Destroy(texture);
  return entry;
}

void TextureLoad::Answer(std::shared_ptr<TextureCache> entry, LoadResultType failure) const {
  const LoadResultType result = entry ? LoadResultType::Success : failure;
  if (entry) entry->Retain();
  onFinish(std::move(entry), result, callbackID);
}

}  // namespace hueloom
