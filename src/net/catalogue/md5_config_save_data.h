#pragma once

#include "app/data/base_save_data.h"
#include "net/catalogue/record_index.h"

namespace hueloom {

// Which of a picture's files is meant. The first three have no value in the tables.
enum class PicMD5Type {
  ImageData,
  ImageIcon,
  ImageIcon_Wallpaper,
  Image_J,
  Image_Jpic,
  Icon_Small,
  Icon_Medium,
  ColorIcon_Small,
};

// The digests of one picture's files, in Base64; empty where unknown.
struct PictureMD5 {
  // Null for a kind without a value.
  static std::string PictureMD5::*FieldOf(PicMD5Type md5Type);

  std::string nameID;
  std::string md5_jBin;
  std::string md5_jpicBin;
  std::string picThumbnailSmall;
  std::string picThumbnailMedium;
  std::string picColorSmall;
};
BOOST_DESCRIBE_STRUCT(PictureMD5, (),
                      (nameID, md5_jBin, md5_jpicBin, picThumbnailSmall, picThumbnailMedium, picColorSmall))

struct UiImageMD5 {
  std::string nameID;
  std::string md5;
};
BOOST_DESCRIBE_STRUCT(UiImageMD5, (), (nameID, md5))

// One table of digests. Entries without a name are logged and ignored.
class MD5ConfigSaveData : public BaseSaveData {
 public:
  // Call after reading the lists.
  void Preprocess();

  const PictureMD5* GetPicMD5(const std::string& nameID) const { return m_picMD5Dic.Find(nameID).get(); }
  const UiImageMD5* GetUiImageMD5(const std::string& nameID) const {
    return m_uiImageMD5Dic.Find(nameID).get();
  }

  void AddOrModifyPicMD5(const PictureMD5& p);
  // Copies only that kind's value.
  void AddOrModifyPicMD5(const PictureMD5& p, PicMD5Type md5Type);
  void AddOrModifyUiImage(const UiImageMD5& p);

  RecordList<PictureMD5> picMD5List;
  RecordList<UiImageMD5> uiImageMD5List;

 private:
  PictureMD5* EntryFor(const PictureMD5& p);

  RecordIndex<PictureMD5, &PictureMD5::nameID> m_picMD5Dic;
  RecordIndex<UiImageMD5, &UiImageMD5::nameID> m_uiImageMD5Dic;
};
BOOST_DESCRIBE_STRUCT(MD5ConfigSaveData, (BaseSaveData), (picMD5List, uiImageMD5List))

}  // namespace hueloom
