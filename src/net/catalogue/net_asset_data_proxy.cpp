/*
 * Maps each picture name to the URLs of its files and keeps that map between launches. Gallery
 * pages and replies for pictures asked for by name both end in TakePaths, which adds or replaces
 * entries in memory; they reach the disk with WriteToFile.
 */
#include "net/catalogue/net_asset_data_proxy.h"

#include "app/events/game_response.h"
#include "engine/codec/json.h"

namespace hueloom {
namespace {

constexpr char kFileKey[] = "__NetAssetData";

}  // namespace

void NetAssetDataProxy::Init() {
  // Generic because the two events carry different argument types, which share a picList.
  const auto onReply = [this](const auto& args) { TakePaths(args.picList); };
  GameResponse::NetLoad::onFinishLoadNetPictureDataList.Add(this, onReply);
  GameResponse::NetLoad::onFinishLoadPictureConfig.Add(this, onReply);
}

void NetAssetDataProxy::Load() {
  m_localDataInfo = LoadRecord<AssetDataInfo>(kFileKey);
  m_iconDic.Rebuild(m_localDataInfo.uiIconList);
  m_picDic.Rebuild(m_localDataInfo.picAssetConfigList);
  CheckVersion();
  // Set last: NetDataManager writes a store only once it is done, so an early save cannot put
  // empty lists over the file.
  m_IsDone = true;
}

void NetAssetDataProxy::WriteToFile() {
  SaveRecord(kFileKey, m_localDataInfo);
}

std::string NetAssetDataProxy::GetUiImageUrl(const std::string& key) const {
  const std::shared_ptr<NetUiImageConfig> image = m_iconDic.Find(key);
  return image ? image->url : std::string();
}

void NetAssetDataProxy::TakePaths(const GalleryPictures& pictures) {
  for (const auto& picture : pictures) {
    // Replaces the whole entry, so an empty url in a later reply also overwrites the one kept.
    m_picDic.FindOrAdd(picture->picName, m_localDataInfo.picAssetConfigList) = {
        .nameId = picture->picName,
        .jbinUrl = picture->picJBin.url,
        .jpicBinUrl = picture->picJpicBin.url,
        .thumbnailSmallUrl = picture->picThumbnailSmall.url,
        .thumbnailMediumUrl = picture->picThumbnailMedium.url,
        .picColorSmallUrl = picture->picColorSmall.url,
    };
  }
}

}  // namespace hueloom
