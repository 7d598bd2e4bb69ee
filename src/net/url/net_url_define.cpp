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

NetUrl ReleaseUrl(const std::string& subPath) {
  return {fmt::format("/{}/{}/{}", NetUrlDefine::DebugOrReleaseName, NetUrlDefine::kAPIVersion, subPath),
          true};
}

}  // namespace

std::vector<std::string> NetUrlDefine::kCDNUrlPrefixs() {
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
  if (const std::string path = DataHelper::GetUiImageUrl(imageNameID); !path.empty())
    return {"/" + path, true};
  if (sType == PicSourceType::ThirdpartPortrait) return {imageNameID, false};
  Log::Warning("获取Icon的url失败, picName = {}", imageNameID);
  return ReleaseUrl("Event/TitleIcon/" + UrlEncode(imageNameID) + (isBundle ? ".ab" : ".png"));
}

NetUrl NetUrlDefine::GetAssetbundleUrl(AssetbundleType bundleType, const std::string& picNameID) {
  Log::Warning("获取.aba的url失败, picName = {}", picNameID);
  return ReleaseUrl(fmt::format("{}/{}/{}", bundleType == AssetbundleType::APScene ? "APScene" : "FAPic",
                                kBundlePlatformFolder,
                                UrlEncode(PathDefine::GetAssetbundleFileName(bundleType, picNameID))));
}

NetUrl NetUrlDefine::GetInnerVideoUrl(const std::string& videoName) {
  return {fmt::format("/qvx/{}/inner_video_ads/{}.mp4", kAPIVersion, UrlEncode(videoName)), true};
}

std::string GlobalUrlDefine::GetFullUrl(const std::string& method, const std::string& paramStr,
                                        const std::string& version) {
  const std::string host = Settings::GetString("hosts.configApi");
  // Without a host this is no URL at all, rather than one whose host is the first folder.
  return fmt::format("{}/qvx01/{}/{}?{}", host.empty() ? "" : OriginOfHost(host), version, method, paramStr);
}

}  // namespace hueloom
