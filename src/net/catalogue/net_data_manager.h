#pragma once

#include <array>

#include "framework/core/scene_singleton.h"
#include "net/catalogue/md5_config_data_proxy.h"
#include "net/catalogue/net_asset_data_proxy.h"
#include "net/catalogue/net_backup_picture_data_proxy.h"
#include "net/catalogue/net_picture_data_proxy.h"

namespace hueloom {

// Owns the four stores of the server's catalogue, and loads and saves them as one. Main thread only.
class NetDataManager : public SceneSingleton<NetDataManager> {
 public:
  MD5ConfigDataProxy* mD5ConfigDataProxy() { return &m_mD5ConfigDataProxy; }
  NetPictureDataProxy* netPicureDataProxy() { return &m_netPicureDataProxy; }
  NetAssetDataProxy* netAssetDataProxy() { return &m_netAssetDataProxy; }
  NetBackupPictureDataProxy* netBackupPictureDataProxy() { return &m_netBackupPictureDataProxy; }

  // Returns at once; poll `isDone`.
  void LoadData();
  bool isDone() const { return m_IsDone; }

  // Writes the stores now, or one a frame. A store that has not been loaded leaves its file alone.
  void Save();
  Routine WriteToFile();

 protected:
  void OnInit() override;

 private:
  std::array<CatalogueProxy*, 4> Proxies();
  Routine LoadProxies();

  MD5ConfigDataProxy m_mD5ConfigDataProxy;
  NetPictureDataProxy m_netPicureDataProxy;
  NetAssetDataProxy m_netAssetDataProxy;
  NetBackupPictureDataProxy m_netBackupPictureDataProxy;
  bool m_IsDone = false;
};

}  // namespace hueloom
