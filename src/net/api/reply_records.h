#pragma once

// The payloads of config-API replies, as parsed. A text that a reply lacks is empty.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/data/asset_info.h"
#include "framework/util/date_time.h"

namespace hueloom {

struct TempData_BasePicture {
  int picType = 0;
  std::string picName;  // Always a plain file name.
  std::vector<int> picClassIdList;
  DateTime picUnlockDate;
  int picLevel = 0;
  AssetInfo picJBin;
  AssetInfo picJpicBin;
  AssetInfo picThumbnailSmall;
  AssetInfo picThumbnailMedium;
  AssetInfo picColorSmall;
};

struct TempData_GalleryPicture : TempData_BasePicture {
  std::string picUnlockType;
};

// Holds no nulls.
using GalleryPictures = std::vector<std::shared_ptr<TempData_GalleryPicture>>;

struct TempData_PicList {
  int picLength = 0;
  GalleryPictures picList;
};

struct TempData_GalleryPicList : TempData_PicList {
  bool isEnd = false;  // No older pictures exist.
};

struct TempData_LanguageConfig {
  std::string version;
  std::map<std::string, std::string> dic;
};

struct TempData_GroupConfig {
  std::map<std::string, std::string> globalConfig;
};

}  // namespace hueloom
