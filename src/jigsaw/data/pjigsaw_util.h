#pragma once

#include <optional>

#include "engine/core/bytes.h"
#include "jigsaw/data/pjigsaw_record_data.h"

namespace hueloom {

// Progress records, and the scramble of the save files. Failures are logged, never thrown. Main thread only.
struct PJigsawUtil {
  // In place. It deters editing and hides nothing.
  static void EncodeBytes(std::span<uint8_t> bytes);
  static void DecodeBytes(std::span<uint8_t> bytes) { EncodeBytes(bytes); }

  // False when the file still holds what it held before.
  static bool SaveRecordData(const PJigsawRecordData& recordData);
  // Nothing for a missing, empty or damaged file.
  static std::optional<PJigsawRecordData> LoadRecordData(const std::string& picNameID);
  // What tells one cut of a picture from another, for PJigsawRecordData::cut.
  static std::string CutOf(ByteView jigsawDataBytes);
  // Moves the record out of the way of a board that cannot take it, so that nothing of it is lost.
  static void SetRecordDataAside(const std::string& picNameID);
  // Forgets the picture: its record, its entry in my pictures and its painted textures.
  static void DeleteRecordData(const std::string& picNameID);
  static bool CheckRecordDataExist(const std::string& picNameID);

  // Only while the player's vibration switch is on.
  static void DevideVibrateByChunk(bool level2);
};

}  // namespace hueloom
