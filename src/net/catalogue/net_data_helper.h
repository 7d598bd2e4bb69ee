#pragma once

#include "net/catalogue/pic_data.h"
#include "net/catalogue/picture_class.h"

namespace hueloom {

// Reads the catalogue. Before its manager exists every answer is null or false. The plain pointers are into
// the stores: copy what is needed beyond this frame. Main thread only.
struct NetDataHelper {
  static std::shared_ptr<IPicData> GetGalleryPictureData(const std::string& picName);
  static std::shared_ptr<IPicData> GetBackupPicData(const std::string& picName);
  static std::shared_ptr<IPicData> GetGenericPicData(const std::string& picName, bool isIncludeBackup);

  // This run's names of the category, else the last launch's; null rather than empty.
  static const std::vector<std::string>* GetNetPictureList(int picClassId);
  static bool IsNetPictureListLoading(int picClassId);
  static bool IsNetPictureListEnd(int picClassId);
  static bool IsNeedRequestData(int picClassId);

  // The gallery's tabs.
  static const std::vector<PictureClass>* GetAllPicClass();
  static const PictureClass* GetPicClassById(int id);
  static const PictureClass* GetPicClassByName(const std::string& name);
  static void ClearCustomList();
};

}  // namespace hueloom
