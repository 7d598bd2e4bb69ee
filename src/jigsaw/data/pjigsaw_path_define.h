#pragma once

#include <string>

namespace hueloom {

// Where the jigsaw game keeps its files. A picture id that is no plain file name gives an empty path, which
// can be neither read nor written.
struct PJigsawPathDefine {
  // These end in a slash.
  static std::string RecordDataFolderPath();
  static std::string PlayerDataFolderPath();
  static std::string JigsawDataFolderPath();

  static std::string GetJigsawRecordDataPath(const std::string& picNameID);
  static std::string GetPlayerSaveDataPath() { return PlayerDataFolderPath() + "playerSave.player"; }
  static std::string GetStatisticSaveDataPath() { return PlayerDataFolderPath() + "pst.sd"; }

  // Downloaded puzzle files.
  static std::string GetJigsaw_J_Path(const std::string& picNameID);
  static std::string GetJigsaw_JPIC_Path(const std::string& picNameID);
  // Relative to the built-in assets.
  static std::string GetBuiltInJigsaw_J_SubPath(const std::string& picNameID);
  static std::string GetBuiltInJigsaw_JPIC_SubPath(const std::string& picNameID);
};

}  // namespace hueloom
