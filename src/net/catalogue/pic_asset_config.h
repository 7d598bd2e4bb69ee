#pragma once

#include <string>

#include "app/storage/pic_texture_type.h"
#include "engine/codec/json_fwd.h"

namespace hueloom {

// Where one picture's files lie, relative to a content host. A path that the catalogue did not give is empty.
struct PicAssetConfig {
  std::string nameId;
  std::string jbinUrl;
  std::string jpicBinUrl;
  std::string thumbnailSmallUrl;
  std::string thumbnailMediumUrl;
  std::string picColorSmallUrl;

  const std::string& GetUrl_Image_J() const { return jbinUrl; }
  const std::string& GetUrl_Image_JPic() const { return jpicBinUrl; }
  const std::string& GetUrl_Icon_Small() const { return thumbnailSmallUrl; }
  const std::string& GetUrl_Icon_Medium() const { return thumbnailMediumUrl; }
  const std::string& GetUrl_Color_Small() const { return picColorSmallUrl; }

  // The catalogue has no such paths.
  std::string GetNpicUrl() const { return {}; }
  std::string GetThumbnailUrl(PicAspectType) const { return {}; }
  std::string GetThumbnailColorUrl(PicAspectType) const { return {}; }
  std::string GetFaLineUrl() const { return {}; }
  std::string GetFaColorUrl() const { return {}; }
  std::string GetAppicAbUrl() const { return {}; }
};
BOOST_DESCRIBE_STRUCT(PicAssetConfig, (),
                      (nameId, jbinUrl, jpicBinUrl, thumbnailSmallUrl, thumbnailMediumUrl, picColorSmallUrl))

// The content path of one UI image.
struct NetUiImageConfig {
  std::string nameId;
  std::string url;
};
BOOST_DESCRIBE_STRUCT(NetUiImageConfig, (), (nameId, url))

}  // namespace hueloom
