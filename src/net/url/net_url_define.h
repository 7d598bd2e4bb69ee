#pragma once

#include <optional>
#include <vector>

#include "app/storage/pic_texture_type.h"
#include "net/url/net_url.h"

namespace hueloom {

// Builds the address of every kind of download. Main thread only.
struct NetUrlDefine {
  static constexpr char kProtocolPrefixs[] = "https://";
  static constexpr char kProtocolPrefixs_Http[] = "http://";
  static constexpr char kAPIVersion[] = "1.0";
  static constexpr char DebugOrReleaseName[] = "release";
  static constexpr bool kDebug = false;
  static constexpr bool kIsCheckJsonCompressed = true;
  static constexpr bool kIsConfigDataCompressed = true;

  // The content hosts: the setting "hosts.content". A host may carry its own scheme.
  static std::vector<std::string> kCDNUrlPrefixs();

  static NetUrl GetNetConfigUrl(std::string fullUrl) { return {std::move(fullUrl), false}; }

  // These take their path from the catalogue. Without one they warn and answer nothing.
  static std::optional<NetUrl> GetJigsaw_J_Url(const std::string& picNameID);
  static std::optional<NetUrl> GetJigsaw_JPIC_Url(const std::string& picNameID);
  static std::optional<NetUrl> GetJigsawPic_NoPaintLow_Url(const std::string& picNameID);
  static std::optional<NetUrl> GetJigsawPic_NoPaintHigh_Url(const std::string& picNameID);
  static std::optional<NetUrl> GetJigsawPic_PaintLow_Url(const std::string& picNameID);

  static NetUrl GetPicImageDataUrl(const std::string& picNameID);
  // The name of an outside portrait is its address.
  static NetUrl GetNetImageIconUrl(const std::string& imageNameID, PicSourceType sType, bool isBundle);
  static NetUrl GetAssetbundleUrl(AssetbundleType bundleType, const std::string& picNameID);
  static NetUrl GetInnerVideoUrl(const std::string& videoName);

  // The fixed layout of a content host that is read without the config API.
  static NetUrl GetUrl(std::string fullUrl) { return {std::move(fullUrl), false}; }
  static NetUrl GetUrl_CheckJson_MD5();
  static NetUrl GetMD5CheckJsonUrl();
  static NetUrl GetConfigDataUrl();
  static NetUrl GetEventConfigDataUrl();
  static NetUrl GetLikeDataUrl();
  static NetUrl GetPicIconUrl(const std::string& picNameID, bool isColored, bool isBundle);
  static NetUrl GetStoryCoverImageUrl(const std::string& imageNameID, bool isBundle);
  static NetUrl GetStoryAssetArchiveUrl(const std::string& storyName);
  static NetUrl GetBackupImageDataTextureUrl(const std::string& picNameID, bool isColored);
};

struct GlobalUrlDefine {
  // Paths of the method {0} in the version {2}, with the query {1}: live, and on the two test stages.
  static constexpr char baseUrl[] = "/qvx01/{2}/{0}?{1}";
  static constexpr char debugUrl[] = "/qvx91/{2}/{0}?{1}";
  static constexpr char preDebugUrl[] = "/qvx76/{2}/{0}?{1}";

  // On the host of the setting "hosts.configApi". It ends in "?" when there is no query.
  static std::string GetFullUrl(const std::string& method, const std::string& paramStr,
                                const std::string& version);
};

}  // namespace hueloom
