#pragma once

// The folder that the bake writes and the server serves:
//
//     catalogue.json           a Catalogue
//     pictures/<id>.j, .jpic   the puzzle
//     pictures/<id>_L.png      its line drawing, small; _H.png large; _PL.png small and in colour
//     texts/<language>.json    a flat map from key to text
//     house_videos.json        if there are any: the array that the config API sends as the house-video list
//     qvx/1.0/inner_video_ads/<name>.mp4   its clips

#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace hueloom {

inline constexpr char kCatalogueFileName[] = "catalogue.json";
inline constexpr char kHouseVideosFileName[] = "house_videos.json";
inline constexpr char kHouseVideosFolder[] = "qvx/1.0/inner_video_ads/";

struct CatalogueFile {
  // Relative to the catalogue folder.
  std::string url;
  // Lower-case hexadecimal.
  std::string md5;
};
BOOST_DESCRIBE_STRUCT(CatalogueFile, (), (url, md5))

// Named as in the config API's "picAssets".
struct CatalogueAssets {
  CatalogueFile picJBin;
  CatalogueFile picJpicBin;
  CatalogueFile picThumbnailSmall;
  CatalogueFile picThumbnailMedium;
  CatalogueFile picColorSmall;
};
BOOST_DESCRIBE_STRUCT(CatalogueAssets, (),
                      (picJBin, picJpicBin, picThumbnailSmall, picThumbnailMedium, picColorSmall))

struct CataloguePicture {
  std::string id;
  std::string title;
  std::vector<int> categories;
  // As cut.
  int pieces = 0;
  // 0 easy (up to 50 pieces), 1 normal (up to 120), 2 hard.
  int level = 0;
  // It also ships among the game's assets.
  bool builtin = false;
  CatalogueAssets assets;
};
BOOST_DESCRIBE_STRUCT(CataloguePicture, (), (id, title, categories, pieces, level, builtin, assets))

struct CatalogueCategory {
  int id = 0;
  // In English, which is also its text key.
  std::string name;
};
BOOST_DESCRIBE_STRUCT(CatalogueCategory, (), (id, name))

// Both lists are in the order in which the gallery should show them. Category 0, all pictures, is not listed.
struct Catalogue {
  std::vector<CatalogueCategory> categories;
  std::vector<CataloguePicture> pictures;
};
BOOST_DESCRIBE_STRUCT(Catalogue, (), (categories, pictures))

}  // namespace hueloom
