/*
 * Builds the game's paths by joining a folder, a picture id and an extension, without touching the
 * disk. Records, player files and downloads each have a folder under one persistent root, while
 * built-in files use a relative one.
 */
#include "jigsaw/data/pjigsaw_path_define.h"

#include "app/storage/path_define.h"
#include "engine/storage/files.h"

namespace hueloom {
namespace {

constexpr char kBuiltInFolder[] = "JigsawDatas/";

std::string PersistentDataPath() {
  return PathDefine::PersistentDataPath() + "/PJigsaw";
}

std::string FileIn(const std::string& folder, const std::string& picNameID, const char* extension) {
  return IsPlainFileName(picNameID) ? folder + picNameID + extension : std::string();
}

}  // namespace

std::string PJigsawPathDefine::RecordDataFolderPath() {
  return PersistentDataPath() + "/Record/";
}

std::string PJigsawPathDefine::PlayerDataFolderPath() {
  return PersistentDataPath() + "/Player/";
}

std::string PJigsawPathDefine::JigsawDataFolderPath() {
  return PersistentDataPath() + "/JRaw/";
}

std::string PJigsawPathDefine::GetJigsawRecordDataPath(const std::string& picNameID) {
  // MyPicturesFromRecords gets its ids by cutting this extension off the file names, so
  // RecordTimes must change along with it.
  return FileIn(RecordDataFolderPath(), picNameID, ".pjg");
}

std::string PJigsawPathDefine::GetJigsaw_J_Path(const std::string& picNameID) {
  return FileIn(JigsawDataFolderPath(), picNameID, ".j");
}

std::string PJigsawPathDefine::GetJigsaw_JPIC_Path(const std::string& picNameID) {
  return FileIn(JigsawDataFolderPath(), picNameID, ".jpic");
}

std::string PJigsawPathDefine::GetBuiltInJigsaw_J_SubPath(const std::string& picNameID) {
  return FileIn(kBuiltInFolder, picNameID, ".j");
}

std::string PJigsawPathDefine::GetBuiltInJigsaw_JPIC_SubPath(const std::string& picNameID) {
  return FileIn(kBuiltInFolder, picNameID, ".jpic");
}

}  // namespace hueloom
