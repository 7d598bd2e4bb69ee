#pragma once

#include <string>

#include "app/storage/pic_texture_type.h"

namespace hueloom {

// Names every folder and file of local data; nothing else builds these paths. Folder paths end in "/".
//
// Ids and names come from servers. A getter whose file name would not be a plain one answers an empty path,
// which can be neither read, written nor deleted.
struct PathDefine {
  static std::string PersistentDataPath();

  static std::string NetConfigDataFolderPath() { return Folder("NetConfig"); }
  static std::string PicNetConfigDataFolderPath() { return Folder("picNetConfig"); }
  static std::string NetImageIconFolderPath() { return Folder("NetImageIcon"); }
  static std::string PicRawDataFolderPath() { return Folder("PicRaw"); }
  static std::string AssetbundleFolderPath() { return Folder("pAB"); }
  static std::string APFrameAnimAssetbundleFolderPath() { return Folder("faAB"); }
  static std::string PicTexFolderPath() { return Folder("PicTex"); }
  static std::string PicSaveFolderPath() { return Folder("PicSave"); }
  static std::string PlayerSaveFolderPath() { return Folder("PlayerSave"); }
  static std::string TempDataFolderPath() { return Folder("_TempCacheData"); }
  static std::string TexCreateTempFileFolderPath() { return Folder("_TCTemp"); }
  static std::string VideoRecordFrameCacheFolderPath() { return Folder("_VFCache"); }
  static std::string VideoCacheFolderPath() { return Folder("_VideoCache"); }
  static std::string VideoFrameEndingFolderPath() { return Folder("_VFE"); }
  static std::string FackbookFolderPath() { return Folder("Facebook"); }
  static std::string NetImageIcon_Thirdpart_FolderPath();
  static std::string ADAppIconFoldPath() { return Folder("ADAppIconFile"); }
  static std::string InnerVideoFolderPath() { return Folder("InnerVideoFile"); }

  // Creates those of the folders above that are missing.
  static void CreateFolders();

  static std::string GetNetConfigPath(const std::string& fileNameWithoutExtension);
  static std::string GetPlayerSavePath(const std::string& fileNameWithoutExtension);
  static std::string GetPlayerLoginDataSavePath() { return PlayerSaveFolderPath() + "plg.l"; }
  static std::string GetStatisticsDataPath() { return PlayerSaveFolderPath() + "pst.sd"; }
  static std::string GetLiquidityStatisticsDataPath() { return PlayerSaveFolderPath() + "lst.sd"; }
  static std::string GetTempCacheFilePath(const std::string& fileName);
  static std::string GetVideoCachePath(const std::string& videoNameWithExtension);
  static std::string GetInnerVideoPath(const std::string& videoName, bool isUrl);

  static std::string GetDownloadedImageDataPath(const std::string& picNameID);
  // Relative to the built-in assets.
  static std::string GetLocalImageDataSubPath(const std::string& picNameID);

  // These throw std::invalid_argument for a type that has no file, NoPaint_Middle among them.
  static std::string GetAssetbundleFileName(AssetbundleType bundleType,
                                            const std::string& nameWithoutExtension);
  static std::string GetDownloadedAssetbundlePath(AssetbundleType bundleType,
                                                  const std::string& bundleFileName);
  static std::string GetPicTexturePath(const std::string& picNameID, PicTextureType tType,
                                       PicAspectType aType, PicSourceType sType, bool isBundle);
  static std::string GetPicTexturePath(const std::string& picNameID, PicTextureType tType,
                                       PicAspectType aType = PicAspectType::Normal, bool isBundle = false) {
    return GetPicTexturePath(picNameID, tType, aType, PicSourceType::Default, isBundle);
  }

 private:
  static std::string Folder(const char* name) { return PersistentDataPath() + "/" + name + "/"; }
};

}  // namespace hueloom
