#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"
#include "framework/util/date_time.h"

namespace hueloom {

struct TempData_GalleryPicture;

enum class PicDataType { Normal };
enum class PictureSelfType { PolyJigsaw = 7, Jigsaw = 8 };
enum class PicUnlockType { None, Video };
enum class PicLevelType { Easy, Hard, Difficulty };
BOOST_DESCRIBE_ENUM(PictureSelfType, PolyJigsaw, Jigsaw)
BOOST_DESCRIBE_ENUM(PicUnlockType, None, Video)
BOOST_DESCRIBE_ENUM(PicLevelType, Easy, Hard, Difficulty)

// A picture, whichever store it comes from. Stores hand out their own records, and update them in place.
class IPicData {
 public:
  virtual ~IPicData() = default;

  // The picture's key in every store, cache and file name.
  virtual const std::string& GetPicNameID() const = 0;
  // Whether its files ship with the game.
  virtual bool GetIsLocal() const = 0;
  virtual PicDataType GetPicDataType() const = 0;
  virtual PictureSelfType GetPicSelfType() const = 0;
  virtual PicUnlockType GetPicUnlockType() const = 0;
  // The day from which the catalogue lists it.
  virtual DateTime GetUnlockDate() const = 0;
  virtual bool IsPolyJigsawPic() const = 0;
  virtual const std::vector<int>& GetClassIdList() const = 0;
  virtual PicLevelType GetPicLevelType() const = 0;
};

struct BasePicture : IPicData {
  const std::string& GetPicNameID() const override { return picName; }
  bool GetIsLocal() const override { return false; }
  PicDataType GetPicDataType() const override { return picDataType; }
  PictureSelfType GetPicSelfType() const override { return picSelfType; }
  PicUnlockType GetPicUnlockType() const override { return PicUnlockType::None; }
  DateTime GetUnlockDate() const override { return unlockDate; }
  bool IsPolyJigsawPic() const override { return picSelfType == PictureSelfType::PolyJigsaw; }
  const std::vector<int>& GetClassIdList() const override { return classIdList; }
  PicLevelType GetPicLevelType() const override;

  std::string picName;
  PicDataType picDataType = PicDataType::Normal;
  PictureSelfType picSelfType = PictureSelfType::PolyJigsaw;
  DateTime unlockDate;
  std::vector<int> classIdList;
  int picLevel = 0;

 protected:
  static PicUnlockType ParseStringToUnlockType(const std::string& str);
  static PictureSelfType ParseStringToPicSelfType(int picType);
};
BOOST_DESCRIBE_STRUCT(BasePicture, (), (picName, picDataType, picSelfType, unlockDate, classIdList, picLevel))

// A picture of the catalogue.
struct NormalPicture : BasePicture {
  // True when a built-in picture has the same name.
  bool GetIsLocal() const override;
  PicUnlockType GetPicUnlockType() const override { return unlockType; }

  void Copy(const TempData_GalleryPicture& tempPic);

  PicUnlockType unlockType = PicUnlockType::None;
};
BOOST_DESCRIBE_STRUCT(NormalPicture, (BasePicture), (unlockType))

struct BuiltinPicture : NormalPicture {
  bool GetIsLocal() const override { return true; }
};
BOOST_DESCRIBE_STRUCT(BuiltinPicture, (NormalPicture), ())

}  // namespace hueloom
