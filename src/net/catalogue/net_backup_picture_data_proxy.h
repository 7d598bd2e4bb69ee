#pragma once

#include "net/catalogue/catalogue_proxy.h"
#include "net/catalogue/catalogue_save_data.h"

namespace hueloom {

struct FinishLoadPictureConfigArgs;

// The records of pictures that were asked for by name, because the player has them and no gallery page did.
class NetBackupPictureDataProxy : public CatalogueProxy {
 public:
  NetBackupPictureDataProxy() : CatalogueProxy("NetBackupPictureDataProxy") {}

  void Init() override;
  void Load() override;
  void WriteToFile() override;

  std::shared_ptr<IPicData> GetPictureData(const std::string& picName) const {
    return m_galleryPicDic.Find(picName);
  }

 private:
  void OnFinishLoadPictureConfig(const FinishLoadPictureConfigArgs& args);

  BackupPictureSaveData m_picSaveData;
  PictureIndex m_galleryPicDic;
};

}  // namespace hueloom
