#pragma once

#include "engine/core/bytes.h"
#include "net/api/reply_records.h"
#include "net/catalogue/catalogue_proxy.h"
#include "net/catalogue/md5_config_save_data.h"

namespace hueloom {

// Decides whether a file that was downloaded earlier is still current, by comparing the digest that the
// catalogue has named in this run with the one recorded for the copy on disk.
class MD5ConfigDataProxy : public CatalogueProxy {
 public:
  MD5ConfigDataProxy() : CatalogueProxy("MD5ConfigDataProxy") {}

  void Init() override;
  void Load() override;
  void WriteToFile() override;
  int DefineVersion() const override { return 3; }

  // True when the file must be downloaded: nothing of the picture ever was, or the catalogue names another
  // digest.
  bool CheckPicUpdate(const std::string& picNameID, PicMD5Type md5Type) const;
  // The digest that the catalogue names for that file, for a download to be held to. Empty without a value in
  // the catalogue, where nothing can be told and any bytes pass.
  std::string CatalogueMD5(const std::string& picNameID, PicMD5Type md5Type) const;
  // False when the table records another digest for that file than the one of `dataBytes`: the file on disk
  // is not the one that was kept. Without a recorded value the bytes pass.
  bool IsRecordedMD5(const std::string& picNameID, PicMD5Type md5Type, ByteView dataBytes) const;
  // Records that the current file is now on disk.
  void OnPicUpdateSuccess(const std::string& picNameID, PicMD5Type md5Type, ByteView dataBytes);
  // Takes that record back.
  void OnPicUpdateFailed(const std::string& picNameID, PicMD5Type md5Type);
  // Whether a copy of that file is recorded, and has not been taken back since.
  bool HasPicCopy(const std::string& picNameID, PicMD5Type md5Type) const;

  // The catalogue has no digests of UI images or bundles, so these are downloaded once.
  bool CheckUiImageUpdate(const std::string& picNameID) const;
  void OnUiImageUpdateSuccess(const std::string& picNameID, ByteView dataBytes);
  bool CheckAssetbundleUpdate(const std::string& /*bundleFileName*/) const { return false; }
  void OnAssetbundleUpdateSuccess(const std::string& /*bundleFileName*/, ByteView /*dataBytes*/) {}

 private:
  bool DoPatch(int oldVersion, int newVersion, std::string& error) override;
  void TakeDigests(const GalleryPictures& pictures);

  MD5ConfigSaveData m_ConfigMD5Info_local;
  MD5ConfigSaveData m_ConfigMD5Info_net;
};

}  // namespace hueloom
