#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"
#include "engine/core/bytes.h"

// What a picture-data file (".npic") holds. The field names are the JSON keys.
namespace hueloom {

// One region of the picture. The int flags here and below are 0 or 1.
struct RoomData {
  int id = 0;
  int valid = 0;
  int notPaintCol = 0;
  int px = 0;
  int py = 0;
  int pr = 0;
  int R = 0;
  int G = 0;
  int B = 0;
  int useAreaData = 0;
};
BOOST_DESCRIBE_STRUCT(RoomData, (), (id, valid, notPaintCol, px, py, pr, R, G, B, useAreaData))

// The regions of one colour.
struct RoomGroupData {
  int id = 0;
  std::vector<int> roomIds;
  int R = 0;
  int G = 0;
  int B = 0;
};
BOOST_DESCRIBE_STRUCT(RoomGroupData, (), (id, roomIds, R, G, B))

struct ImageItemData {
  std::string itemName;
  std::string itemType;
  std::vector<int> roomdIds;
  int cx = 0;
  int cy = 0;
};
BOOST_DESCRIBE_STRUCT(ImageItemData, (), (itemName, itemType, roomdIds, cx, cy))

struct ImageMetaData {
  std::vector<RoomData> roomDatas;
  std::vector<RoomGroupData> roomGroupsData;
  std::vector<ImageItemData> itemDatas;
  int colorDiff = 0;
  int lineFactorDiff = 0;
  int size = 0;
  int width = 0;
  int height = 0;
  int useOriginLineColor = 0;
  int useOriginPicColor = 0;
  int useCustomLineColor = 0;
  int customLineColor_R = 0;
  int customLineColor_G = 0;
  int customLineColor_B = 0;
  int hasDividedArea = 0;
  int useLineCutout = 1;
  double lineCutoutThreshold = 0.5;
  double scaleNumWhenOver100 = 1.0;
};
BOOST_DESCRIBE_STRUCT(ImageMetaData, (),
                      (roomDatas, roomGroupsData, itemDatas, colorDiff, lineFactorDiff, size, width, height,
                       useOriginLineColor, useOriginPicColor, useCustomLineColor, customLineColor_R,
                       customLineColor_G, customLineColor_B, hasDividedArea, useLineCutout,
                       lineCutoutThreshold, scaleNumWhenOver100))

// A region's pixels as runs: where each starts, and how long it is.
struct RoomAreaRawData {
  int roomID = 0;
  std::vector<int> indexList;
  std::vector<int> sizeList;
};
BOOST_DESCRIBE_STRUCT(RoomAreaRawData, (), (roomID, indexList, sizeList))

struct RoomAreaData {
  std::vector<RoomAreaRawData> datas;
};
BOOST_DESCRIBE_STRUCT(RoomAreaData, (), (datas))

struct ImageData {
  ImageMetaData metaData;
  Bytes imageBytes;
  Bytes imageIconBytes;
  std::optional<Bytes> imageOriginalColorBytes;
  std::optional<Bytes> roomAreaDataBytes;
};

}  // namespace hueloom
