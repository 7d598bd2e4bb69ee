/*
 * Keeps progress records as scrambled JSON in files that have a copy to fall back on, and clears
 * away what belongs to a picture. Saving and loading share one path lookup and the helpers of
 * scrambled_json.h, which call back into EncodeBytes for the scramble. Loading also refuses a
 * record that names another picture. Deletion reaches past the record, into the player save and
 * the painted textures.
 */
#include "jigsaw/data/pjigsaw_util.h"

#include "app/storage/file_util.h"
#include "app/storage/path_define.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/digest.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/kept_file.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "jigsaw/data/scrambled_json.h"
#include "views/settings/ui_config_helper.h"

namespace hueloom {
namespace {

// Every stored save depends on it.
constexpr uint8_t kScrambleByte = 0x5B;

}  // namespace

// XOR with one constant undoes itself, which is why DecodeBytes can simply call this: 0x41 becomes
// 0x1A, and 0x1A becomes 0x41 again.
void PJigsawUtil::EncodeBytes(std::span<uint8_t> bytes) {
  for (uint8_t& byte : bytes) byte ^= kScrambleByte;
}

bool PJigsawUtil::SaveRecordData(const PJigsawRecordData& recordData) {
  const std::string path = PJigsawPathDefine::GetJigsawRecordDataPath(recordData.picNameID);
  if (!path.empty() && FileUtil::WriteKeptBytes(path, ToScrambledJson(recordData))) return true;
  Log::Error("PJigsawUtil: SaveRecordData() error! errorMsg = cannot write the record of {0}",
             recordData.picNameID);
  return false;
}

std::optional<PJigsawRecordData> PJigsawUtil::LoadRecordData(const std::string& picNameID) {
  const std::string path = PJigsawPathDefine::GetJigsawRecordDataPath(picNameID);
  std::optional<PJigsawRecordData> record;
  std::string error;
  if (path.empty()) return record;
  FileUtil::ReadKept(path, [&](ByteView bytes) {
    // An empty file is no record, and says nothing about why.
    record = bytes.empty() ? std::nullopt
                           : FromScrambledJson<PJigsawRecordData>(Bytes(bytes.begin(), bytes.end()), &error);
    // Another picture's record, whose pieces this picture may have too.
    if (record && !record->picNameID.empty() && record->picNameID != picNameID) {
      error = "it is the record of " + record->picNameID;
      record.reset();
    }
    // False refuses these bytes, so that the copy gets its turn. `error` may then still hold the
    // reason from the first try although the copy was good, so the test below looks at `record`
    // before it logs.
    return record.has_value();
  });
  if (!record && !error.empty())
    Log::Error("PJigsawUtil: LoadRecordData() error! picNameID = {0}, errorMsg = {1}", picNameID, error);
  return record;
}

std::string PJigsawUtil::CutOf(ByteView jigsawDataBytes) {
  return Md5Hex(jigsawDataBytes);
}

void PJigsawUtil::SetRecordDataAside(const std::string& picNameID) {
  const std::string path = PJigsawPathDefine::GetJigsawRecordDataPath(picNameID);
  if (path.empty() || !FileExists(path)) return;
  if (!SetDamagedFileAside(path)) {
    Log::Error("PJigsawUtil: SetRecordDataAside() error! cannot move the record of {0} aside", picNameID);
  }
}

void PJigsawUtil::DeleteRecordData(const std::string& picNameID) {
  if (picNameID.empty()) return;
  const auto remove = [](const std::string& path) {
    if (FileExists(path)) FileUtil::Delete(path);
  };
  // The record goes before the entry in my pictures. Were the entry dropped first and the game
  // killed in between, the next load would find a record that the save does not list, and would
  // list the picture again.
  FileUtil::DeleteKept(PJigsawPathDefine::GetJigsawRecordDataPath(picNameID));
  if (auto* manager = PJigsawDataManager::InstanceNotAutoCreate())
    manager->playerDataProxy()->DeleteMyPic(picNameID);
  for (const PicTextureType type : {PicTextureType::Paint_Low, PicTextureType::Paint_High}) {
    remove(PathDefine::GetPicTexturePath(picNameID, type, PicAspectType::Normal, false));
  }
}

bool PJigsawUtil::CheckRecordDataExist(const std::string& picNameID) {
  // Also when something other than a file lies there: its copy is read in its place.
  return PathExists(PJigsawPathDefine::GetJigsawRecordDataPath(picNameID));
}

void PJigsawUtil::DevideVibrateByChunk(bool level2) {
  if (!UIConfigHelper::GetShakeSwitch()) return;
  SDKManager::Instance()->DeviceVibrate(level2 ? DeviceVibrateLevel::level2 : DeviceVibrateLevel::level1);
}

}  // namespace hueloom
