#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace hueloom {

struct LastPlayPJigsawPictureInfo {
  std::string picNameID;
};
BOOST_DESCRIBE_STRUCT(LastPlayPJigsawPictureInfo, (), (picNameID))

struct MyPJigsawPicture {
  std::string picNameID;
  // 0 to 1.
  float jigsawProgress = 0;
  bool isFinished = false;
  // Of the last play: Unix seconds, in decimal.
  std::string timestamp;
};
BOOST_DESCRIBE_STRUCT(MyPJigsawPicture, (), (picNameID, jigsawProgress, isFinished, timestamp))

// The entries are the save's own, so they follow later play; none is null.
using MyPJigsawPictures = std::vector<std::shared_ptr<MyPJigsawPicture>>;

struct MyPJigsawPictureState {
  std::string picNameID;
  // By watching a video.
  bool unlock = false;
  bool removeWatermark = false;
  bool isDeleted = false;
};
BOOST_DESCRIBE_STRUCT(MyPJigsawPictureState, (), (picNameID, unlock, removeWatermark, isDeleted))

struct UserPropertyInfo {
  // Finished pictures saved or shared.
  int convertCount_total = 0;
  int useWandCount_total = 0;
};
BOOST_DESCRIBE_STRUCT(UserPropertyInfo, (), (convertCount_total, useWandCount_total))

struct PJigsawPlayerSaveData {
  std::optional<LastPlayPJigsawPictureInfo> lastPlayPic;
  // Newest first.
  MyPJigsawPictures myPictures;
  std::vector<MyPJigsawPictureState> myPictureStates;
  std::optional<UserPropertyInfo> userPropertyInfo;
};
BOOST_DESCRIBE_STRUCT(PJigsawPlayerSaveData, (), (lastPlayPic, myPictures, myPictureStates, userPropertyInfo))

}  // namespace hueloom
