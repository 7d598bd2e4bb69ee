/*
 * Turns the raw fields of a catalogue reply into a stored picture record. Copy translates shape
 * and unlock type once, while the level is stored as it came and translated at each read.
 */
#include "net/catalogue/pic_data.h"

#include "app/data/data_helper.h"
#include "net/api/reply_records.h"

namespace hueloom {

PicLevelType BasePicture::GetPicLevelType() const {
  // The numbers do not follow the enum's order: 1 is Hard, 2 is Difficulty, and everything else,
  // such as 0 or 3, reads as Easy.
  if (picLevel == 1) return PicLevelType::Hard;
  return picLevel == 2 ? PicLevelType::Difficulty : PicLevelType::Easy;
}

PicUnlockType BasePicture::ParseStringToUnlockType(const std::string& str) {
  return str == "1" ? PicUnlockType::Video : PicUnlockType::None;
}

PictureSelfType BasePicture::ParseStringToPicSelfType(int picType) {
  // An unknown number, such as 0, gives Jigsaw, although a record that was never filled starts as
  // PolyJigsaw.
  return picType == static_cast<int>(PictureSelfType::PolyJigsaw) ? PictureSelfType::PolyJigsaw
                                                                  : PictureSelfType::Jigsaw;
}

bool NormalPicture::GetIsLocal() const {
  return DataHelper::IsBuiltinPicData(picName);
}

// Overwrites the record in place, so whoever holds it sees the new values.
void NormalPicture::Copy(const TempData_GalleryPicture& tempPic) {
  picName = tempPic.picName;
  picSelfType = ParseStringToPicSelfType(tempPic.picType);
  unlockDate = tempPic.picUnlockDate;
  unlockType = ParseStringToUnlockType(tempPic.picUnlockType);
  classIdList = tempPic.picClassIdList;
  picLevel = tempPic.picLevel;
}

}  // namespace hueloom
