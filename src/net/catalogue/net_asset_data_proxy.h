#pragma once

#include "net/api/reply_records.h"
#include "net/catalogue/catalogue_proxy.h"
#include "net/catalogue/catalogue_save_data.h"

namespace hueloom {

// Remembers where the files of every picture that a reply has named lie on the content hosts.
class NetAssetDataProxy : public CatalogueProxy {
 public:
  NetAssetDataProxy() : CatalogueProxy("NetAssetDataProxy") {}

  void Init() override;
  void Load() override;
  void WriteToFile() override;

  // Null, or empty, for an unknown name.
  std::shared_ptr<PicAssetConfig> GetPicAssetConfig(const std::string& nameId) const {
    return m_picDic.Find(nameId);
  }
  std::string GetUiImageUrl(const std::string& key) const;

 private:
  void TakePaths(const GalleryPictures& pictures);

  AssetDataInfo m_localDataInfo;
  RecordIndex<NetUiImageConfig, &NetUiImageConfig::nameId> m_iconDic;
  RecordIndex<PicAssetConfig, &PicAssetConfig::nameId> m_picDic;
};

}  // namespace hueloom
