#pragma once

#include <boost/describe/enum.hpp>

namespace hueloom {

// Which image of a picture: the line drawing ("NoPaint") or the coloured one, and in which size.
enum class PicTextureType {
  NoPaint_Low = 0,
  Paint_Low = 1,
  NoPaint_Middle = 2,
  NoPaint_High = 3,
  Paint_High = 4,
  NetImageIcon = 5,
};

enum class PicAspectType { Normal = 0, Wallpaper = 1 };

enum class PicSourceType { Default = 0, ThirdpartPortrait = 1, ADAppIcon = 2 };

// The bundles of an animated picture: its scene, and its line and colour frames.
enum class AssetbundleType { APScene = 0, FAData_Line = 1, FAData_Color = 2 };

BOOST_DESCRIBE_ENUM(PicTextureType, NoPaint_Low, Paint_Low, NoPaint_Middle, NoPaint_High, Paint_High,
                    NetImageIcon)
BOOST_DESCRIBE_ENUM(PicSourceType, Default, ThirdpartPortrait, ADAppIcon)
BOOST_DESCRIBE_ENUM(AssetbundleType, APScene, FAData_Line, FAData_Color)

}  // namespace hueloom
