/*
 * Builds the path of local files from ids and names by adding a folder, a suffix and an extension.
 * Getters that take a name for a file on disk end in FileIn or GetIconPath, so a name that is not
 * plain turns into an empty path instead of reaching outside its folder. GetPicTexturePath hands
 * icons on to GetIconPath, which picks the folder by the picture's source. Bundle paths take two
 * steps: GetAssetbundleFileName makes the name, and GetDownloadedAssetbundlePath puts it in its
 * folder. CreateFolders has to run before files are written into folders that do not exist yet.
 */
#include "app/storage/path_define.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/data/data_helper.h"
#include "app/state/app_const.h"
#include "app/storage/file_util.h"
#include "engine/application/application.h"
#include "engine/codec/digest.h"
#include "engine/storage/files.h"

namespace hueloom {
namespace {

// The check looks at the finished name, extension included, so callers add prefix and suffix first
// and pass the folder apart.
std::string FileIn(const std::string& folder, const std::string& fileName) {
  return IsPlainFileName(fileName) ? folder + fileName : std::string();
}

// Being [[noreturn]], it lets the getters below end after their switch without a return value.
[[noreturn]] void ThrowInvalidBundleType(const char* getter, AssetbundleType type) {
  throw std::invalid_argument(
      fmt::format("PathDefine : {}(): invalid AssetbundleType, type = {}", getter, static_cast<int>(type)));
}

// `isBundle` counts only for the default source; portraits are .jpg whatever it says, and app
// icons take their name from the URL or end in .png.
std::string GetIconPath(const std::string& id, PicSourceType source, bool isBundle) {
  if (source == PicSourceType::ThirdpartPortrait) {
    // A portrait's id is its URL.
    const std::string name = id.empty() ? "__thirdpart_portrait" : Md5Hex(AsBytes(id));
    // FileIn is not needed here: the name is either the fixed one or a hex digest, which holds no
    // separators.
    return PathDefine::NetImageIcon_Thirdpart_FolderPath() + name + ".jpg";
  }
  if (source == PicSourceType::ADAppIcon) {
    // The file keeps the last part of the image's URL, so "a/b/icon.png" becomes "icon.png".
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which takes the whole text.
    const std::string url = DataHelper::GetUiImageUrl(id);
    return FileIn(PathDefine::ADAppIconFoldPath(),
                  url.empty() ? id + ".png" : url.substr(url.rfind('/') + 1));
  }
  return FileIn(PathDefine::NetImageIconFolderPath(), id + (isBundle ? ".ab" : ".png"));
}

}  // namespace

std::string PathDefine::PersistentDataPath() {
  return Application::dataDir().string() + (AppConst::DebugPic ? "/__DebugPic" : "");
}

// Built on the data folder itself and not by Folder(), so the DebugPic setting does not move it.
std::string PathDefine::NetImageIcon_Thirdpart_FolderPath() {
  return Application::dataDir().string() + "/NetImageIcon_Thirdpart/";
}

// The list holds the getters themselves, called one by one in the loop. A new folder getter has to
// be added here too, or its folder is not created.
void PathDefine::CreateFolders() {
  for (const auto folder :
       {NetConfigDataFolderPath, PicNetConfigDataFolderPath, NetImageIconFolderPath, PicRawDataFolderPath,
        AssetbundleFolderPath, APFrameAnimAssetbundleFolderPath, PicTexFolderPath, PicSaveFolderPath,
        PlayerSaveFolderPath, TempDataFolderPath, TexCreateTempFileFolderPath,
        VideoRecordFrameCacheFolderPath, VideoCacheFolderPath, VideoFrameEndingFolderPath, FackbookFolderPath,
        NetImageIcon_Thirdpart_FolderPath, ADAppIconFoldPath, InnerVideoFolderPath}) {
    FileUtil::CreateDirectoryIfNeed(folder());
  }
}

std::string PathDefine::GetNetConfigPath(const std::string& fileNameWithoutExtension) {
  return FileIn(NetConfigDataFolderPath(), fileNameWithoutExtension + ".cfg");
}

std::string PathDefine::GetPlayerSavePath(const std::string& fileNameWithoutExtension) {
  return FileIn(PlayerSaveFolderPath(), fileNameWithoutExtension + ".player");
}

std::string PathDefine::GetTempCacheFilePath(const std::string& fileName) {
  return FileIn(TempDataFolderPath(), fileName);
}

std::string PathDefine::GetVideoCachePath(const std::string& videoNameWithExtension) {
  return FileIn(VideoCacheFolderPath(), videoNameWithExtension);
}

std::string PathDefine::GetInnerVideoPath(const std::string& videoName, bool isUrl) {
  const bool needsScheme = isUrl && Application::platform() != RuntimePlatform::Android;
  return FileIn((needsScheme ? "file://" : "") + InnerVideoFolderPath(), videoName + ".mp4");
}

std::string PathDefine::GetDownloadedImageDataPath(const std::string& picNameID) {
  return FileIn(PicRawDataFolderPath(), picNameID + ".npic");
}

std::string PathDefine::GetLocalImageDataSubPath(const std::string& picNameID) {
  return FileIn("ImageDatas/", picNameID + ".npic");
}

// The name is not checked here; that happens once it is passed to GetDownloadedAssetbundlePath.
// For the id "p1", the line frames get "fa_line_p1" and the extension.
std::string PathDefine::GetAssetbundleFileName(AssetbundleType bundleType,
                                               const std::string& nameWithoutExtension) {
  std::string name = nameWithoutExtension + AppConst::kAssetbundleExtension;
  switch (bundleType) {
    case AssetbundleType::APScene:
      return name;
    case AssetbundleType::FAData_Line:
      return "fa_line_" + name;
    case AssetbundleType::FAData_Color:
      return "fa_color_" + name;
  }
  ThrowInvalidBundleType("GetAssetbundleFileName", bundleType);
}

// Expects the full file name, prefix and extension included. Line and colour frames share one
// folder, where only their prefixes keep them apart.
std::string PathDefine::GetDownloadedAssetbundlePath(AssetbundleType bundleType,
                                                     const std::string& bundleFileName) {
  switch (bundleType) {
    case AssetbundleType::APScene:
      return FileIn(AssetbundleFolderPath(), bundleFileName);
    case AssetbundleType::FAData_Line:
    case AssetbundleType::FAData_Color:
      return FileIn(APFrameAnimAssetbundleFolderPath(), bundleFileName);
  }
  ThrowInvalidBundleType("GetDownloadedAssetbundlePath", bundleType);
}

// The aspect mark stands before the size for line drawings but after it for coloured images: "p1"
// as Wallpaper gives "p1_W_L.png" for NoPaint_Low and "p1_PL_W.png" for Paint_Low. Coloured images
// are .png whatever the source or `isBundle` says, and icons ignore the aspect.
std::string PathDefine::GetPicTexturePath(const std::string& picNameID, PicTextureType tType,
                                          PicAspectType aType, PicSourceType sType, bool isBundle) {
  const std::string aspect = aType == PicAspectType::Wallpaper ? "_W" : "";
  const char* const imageExtension = sType == PicSourceType::ThirdpartPortrait ? ".jpg" : ".png";
  const char* const extension = isBundle ? ".ab" : imageExtension;
  switch (tType) {
    case PicTextureType::NoPaint_Low:
      return FileIn(PicTexFolderPath(), picNameID + aspect + "_L" + extension);
    case PicTextureType::NoPaint_High:
      return FileIn(PicTexFolderPath(), picNameID + aspect + "_H" + extension);
    case PicTextureType::Paint_Low:
      return FileIn(PicTexFolderPath(), picNameID + "_PL" + aspect + ".png");
    case PicTextureType::Paint_High:
      return FileIn(PicTexFolderPath(), picNameID + "_PH" + aspect + ".png");
    case PicTextureType::NetImageIcon:
      return GetIconPath(picNameID, sType, isBundle);
    case PicTextureType::NoPaint_Middle:
      break;
  }
  const std::string typeName =
      tType == PicTextureType::NoPaint_Middle ? "NoPaint_Middle" : std::to_string(static_cast<int>(tType));
  throw std::invalid_argument("PathDefine : GetPicTexturePath(): invalid PicTextureType, type = " + typeName);
}

}  // namespace hueloom
