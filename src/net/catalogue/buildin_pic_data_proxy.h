#pragma once

#include "app/data/data_proxy.h"
#include "app/storage/pic_texture_type.h"
#include "net/catalogue/pic_data.h"
#include "net/catalogue/record_index.h"

namespace hueloom {

// The pictures that ship with the game. Loading also puts their thumbnails where downloaded ones are kept, so
// that the picture pipeline finds both alike.
class BuildinPicDataProxy : public DataProxy {
 public:
  void Load() override;

  // Those whose thumbnails are in place, in the order of the built-in list.
  const std::vector<std::string>& GetBuiltinPicList() const { return m_buildInPicList; }
  // These two also know the others.
  std::shared_ptr<IPicData> GetBuiltinPicture(const std::string& picName) const {
    return m_picDic.Find(picName);
  }
  bool IsBuiltinPicture(const std::string& picName) const { return m_picDic.Find(picName) != nullptr; }
  // Puts the game's own copy of a built-in picture's thumbnail where it is kept, unless a file is there, as
  // the next launch would. False for another picture or kind, or when it cannot be written.
  bool RestoreThumbnail(const std::string& picName, PicTextureType type) const;

 private:
  std::vector<std::string> m_buildInPicList;
  RecordIndex<BuiltinPicture, &BuiltinPicture::picName> m_picDic;
};

}  // namespace hueloom
