/*
 * Builds the addresses of the game's downloads and config calls. Getters that go through
 * CatalogueUrl take a path from the picture's catalogue entry and may return nothing; the others
 * assemble a path from fixed folders and encoded names and always return an address. Content paths
 * start with a slash and carry no host, because NetUrl puts the current host in front at the time
 * of the transfer.
 */
#include "net/url/net_url_define.h"

#include "app/data/data_helper.h"
#include "app/storage/path_define.h"
#include "engine/codec/url.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "net/catalogue/pic_asset_config.h"

namespace hueloom {
namespace {

// Our bundles are the same on every platform.
constexpr char kBundlePlatformFolder[] = "Android";

// `path` selects which field of the catalogue entry to use, so one function serves every kind of
// file. A missing entry and an empty field both give nullopt, and NetLoader ignores a request
// without a URL: its finish callback is not called, so a caller who waits for an answer has to
// check first.
std::optional<NetUrl> CatalogueUrl(const std::string& picNameID, std::string PicAssetConfig::*path,
                                   const char* kind) {
  const std::shared_ptr<PicAssetConfig> config = DataHelper::GetPicAssetConfig(picNameID);
  if (!config) {
    Log::Warning("获取{}的url失败, 找不到图片{}的数据", kind, picNameID);
    return std::nullopt;
  }
  if (((*config).*path).empty()) {
    Log::Warning("获取{}的url失败, picName = {}", kind, picNameID);
    return std::nullopt;
  }
  return NetUrl("/" + (*config).*path, true);
}

// `subPath` goes in as it stands. Callers encode the names in it themselves and leave the slashes
// between folders alone.
NetUrl ReleaseUrl(const std::string& subPath) {
  return {fmt::format("/{}/{}/{}", NetUrlDefine::DebugOrReleaseName, NetUrlDefine::kAPIVersion, subPath),
          true};
}

// Only `name` is encoded; `folder` must already be fit for a URL and end in a slash.
NetUrl ImageUrl(const std::string& folder, const std::string& name, bool isBundle) {
  return ReleaseUrl(folder + UrlEncode(name) + (isBundle ? ".ab" : ".png"));
}

}  // namespace

std::vector<std::string> NetUrlDefine::kCDNUrlPrefixs() {
  // The order of this setting matters: NetUrl's host index counts into it, and NetCDNPlanner picks
  // entry 1 for a Chinese device and entry 0 otherwise.
  return Settings::GetStrings("hosts.content");
}

std::optional<NetUrl> NetUrlDefine::GetJigsaw_J_Url(const std::string& picNameID) {
  return CatalogueUrl(picNameID, &PicAssetConfig::jbinUrl, ".J");
}

std::optional<NetUrl> NetUrlDefine::GetJigsaw_JPIC_Url(const std::string& picNameID) {
  return CatalogueUrl(picNameID, &PicAssetConfig::jpicBinUrl, ".JPIC");
}

std::optional<NetUrl> NetUrlDefine::GetJigsawPic_NoPaintLow_Url(const std::string& picNameID) {
  return CatalogueUrl(picNameID, &PicAssetConfig::thumbnailSmallUrl, "NoPaint_Low");
}

std::optional<NetUrl> NetUrlDefine::GetJigsawPic_NoPaintHigh_Url(const std::string& picNameID) {
  return CatalogueUrl(picNameID, &PicAssetConfig::thumbnailMediumUrl, "NoPaint_High");
}

std::optional<NetUrl> NetUrlDefine::GetJigsawPic_PaintLow_Url(const std::string& picNameID) {
  return CatalogueUrl(picNameID, &PicAssetConfig::picColorSmallUrl, "Paint_Low");
}

NetUrl NetUrlDefine::GetPicImageDataUrl(const std::string& picNameID) {
  Log::Warning("获取.npic的url失败, picName = {}", picNameID);
  return ReleaseUrl("ImageDatas/" + UrlEncode(picNameID) + ".npic");
}

NetUrl NetUrlDefine::GetNetImageIconUrl(const std::string& imageNameID, PicSourceType sType, bool isBundle) {
  // A path known to the catalogue comes first, whatever the source type. Failing that, a
  // third-party portrait's ID is itself the whole URL, so it is used unchanged and without a
  // content host. Anything else falls back to the title icon folder.
  if (const std::string path = DataHelper::GetUiImageUrl(imageNameID); !path.empty())
    return {"/" + path, true};
  if (sType == PicSourceType::ThirdpartPortrait) return {imageNameID, false};
  Log::Warning("获取Icon的url失败, picName = {}", imageNameID);
  return ImageUrl("Event/TitleIcon/", imageNameID, isBundle);
}

NetUrl NetUrlDefine::GetAssetbundleUrl(AssetbundleType bundleType, const std::string& picNameID) {
  Log::Warning("获取.aba的url失败, picName = {}", picNameID);
  // Every type other than APScene goes to the FAPic folder.
  return ReleaseUrl(fmt::format("{}/{}/{}", bundleType == AssetbundleType::APScene ? "APScene" : "FAPic",
                                kBundlePlatformFolder,
                                UrlEncode(PathDefine::GetAssetbundleFileName(bundleType, picNameID))));
}

NetUrl NetUrlDefine::GetInnerVideoUrl(const std::string& videoName) {
  // Does not go through ReleaseUrl, since this path has a fixed first folder where the others have
  // DebugOrReleaseName.
  return {fmt::format("/qvx/{}/inner_video_ads/{}.mp4", kAPIVersion, UrlEncode(videoName)), true};
}

NetUrl NetUrlDefine::GetUrl_CheckJson_MD5() {
  return ReleaseUrl("check_version.json");
}

NetUrl NetUrlDefine::GetMD5CheckJsonUrl() {
  return ReleaseUrl("check.json.bytes");
}

NetUrl NetUrlDefine::GetConfigDataUrl() {
  return ReleaseUrl("ConfigData.json.bytes");
}

NetUrl NetUrlDefine::GetEventConfigDataUrl() {
  return ReleaseUrl("Event/Event.zip");
}

NetUrl NetUrlDefine::GetLikeDataUrl() {
  // The path leaves out the API version, so all API versions read the same file.
  return {fmt::format("/{}/datafile/like_count.zip", DebugOrReleaseName), true};
}

NetUrl NetUrlDefine::GetPicIconUrl(const std::string& picNameID, bool isColored, bool isBundle) {
  return ImageUrl(isColored ? "Thumbnails_Colored/" : "Thumbnails/", picNameID, isBundle);
}

NetUrl NetUrlDefine::GetStoryCoverImageUrl(const std::string& imageNameID, bool isBundle) {
  return ImageUrl("Story/Images/", imageNameID, isBundle);
}

NetUrl NetUrlDefine::GetStoryAssetArchiveUrl(const std::string& storyName) {
  return ReleaseUrl("Story/StoryAsset/" + UrlEncode(storyName) + ".s2");
}

NetUrl NetUrlDefine::GetBackupImageDataTextureUrl(const std::string& picNameID, bool isColored) {
  // The two variants differ in format as well as folder: .jpg for the coloured one, .png for the
  // other.
  return isColored ? ReleaseUrl("Colorful/" + UrlEncode(picNameID) + ".jpg")
                   : ImageUrl("Frame/", picNameID, false);
}

std::string GlobalUrlDefine::GetFullUrl(const std::string& method, const std::string& paramStr,
                                        const std::string& version) {
  // The config API has a single host of its own, outside the content host rotation. `paramStr` is
  // inserted as given, so any encoding has to be done by the caller.
  return OriginOfHost(Settings::GetString("hosts.configApi")) +
         fmt::format(baseUrl, method, paramStr, version);
}

}  // namespace hueloom
