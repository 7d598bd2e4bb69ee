#pragma once

// What the catalogue's stores keep between launches.

#include <map>

#include "app/data/base_save_data.h"
#include "net/catalogue/pic_asset_config.h"
#include "net/catalogue/pic_data.h"
#include "net/catalogue/picture_class.h"
#include "net/catalogue/record_index.h"

namespace hueloom {

struct NetPictureSaveData : BaseSaveData {
  NetPictureSaveData() : BaseSaveData(2) {}

  // Null for an unknown key. The other two ignore an empty one.
  const std::vector<std::string>* GetPicList(const std::string& key) const;
  void SetPicList(const std::string& key, std::vector<std::string> picList);
  // A name is listed once.
  void AddPicture(const std::string& key, const std::string& picName);

  // From a category's id, as text, to its pictures' names in catalogue order.
  std::map<std::string, std::vector<std::string>> classDic;
};
BOOST_DESCRIBE_STRUCT(NetPictureSaveData, (BaseSaveData), (classDic))

struct PictureConfigSaveData : BaseSaveData {
  void SavePicture(std::shared_ptr<NormalPicture> pic) {
    if (pic) picList.push_back(std::move(pic));
  }

  RecordList<NormalPicture> picList;
};
BOOST_DESCRIBE_STRUCT(PictureConfigSaveData, (BaseSaveData), (picList))

struct BackupPictureSaveData : BaseSaveData {
  RecordList<NormalPicture> galleryPicList;
};
BOOST_DESCRIBE_STRUCT(BackupPictureSaveData, (BaseSaveData), (galleryPicList))

struct AssetDataInfo : BaseSaveData {
  RecordList<NetUiImageConfig> uiIconList;
  RecordList<PicAssetConfig> picAssetConfigList;
};
BOOST_DESCRIBE_STRUCT(AssetDataInfo, (BaseSaveData), (uiIconList, picAssetConfigList))

struct CustomConfigSaveData : BaseSaveData {
  std::vector<int> classList;                // The player's own order of the tabs.
  std::vector<PictureClass> cacheClassList;  // The server's tabs, as last heard.
};
BOOST_DESCRIBE_STRUCT(CustomConfigSaveData, (BaseSaveData), (classList, cacheClassList))

using PictureIndex = RecordIndex<NormalPicture, &NormalPicture::picName>;

}  // namespace hueloom
