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
};

struct GlobalUrlDefine {
  // On the host of the setting "hosts.configApi". It ends in "?" when there is no query.
  static std::string GetFullUrl(const std::string& method, const std::string& paramStr,
                                const std::string& version);
};

}  // namespace hueloom
