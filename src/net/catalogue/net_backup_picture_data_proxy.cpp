/*
 * Keeps the records of pictures fetched by name, merges each reply into them by picName and writes
 * them to disk.
 */
#include "net/catalogue/net_backup_picture_data_proxy.h"

#include "app/events/game_response.h"
#include "engine/codec/json.h"
#include "net/api/reply_records.h"

namespace hueloom {
namespace {

constexpr char kFileKey[] = "__BackupPictureConfigJsonKey";

}  // namespace

void NetBackupPictureDataProxy::Init() {
  GameResponse::NetLoad::onFinishLoadPictureConfig.Add(this,
                                                       &NetBackupPictureDataProxy::OnFinishLoadPictureConfig);
}

void NetBackupPictureDataProxy::Load() {
  m_picSaveData = LoadRecord<BackupPictureSaveData>(kFileKey);
  m_galleryPicDic.Rebuild(m_picSaveData.galleryPicList);
  CheckVersion();
  m_IsDone = true;
}

void NetBackupPictureDataProxy::WriteToFile() {
  SaveRecord(kFileKey, m_picSaveData);
}

void NetBackupPictureDataProxy::OnFinishLoadPictureConfig(const FinishLoadPictureConfigArgs& args) {
  // Nothing has changed after an empty reply, so the file is not rewritten.
  if (args.picList.empty()) return;
  for (const auto& picture : args.picList) {
    m_galleryPicDic.FindOrAdd(picture->picName, m_picSaveData.galleryPicList).Copy(*picture);
  }
  // Saved once for the whole reply, after the last picture is merged, without waiting for the
  // manager's next save.
  WriteToFile();
}

}  // namespace hueloom
