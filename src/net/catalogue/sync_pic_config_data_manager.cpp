/*
 * Finds the player's works whose record or coloured-thumbnail path is missing and asks the config
 * API for them, batch by batch. Two events lead to CheckToDownloadPictureConfig, which queues a
 * batch, and a single SendBatches routine drains the queue. m_loadingPicList spans all batches: a
 * name enters when it is sent and leaves when a reply lists it, so overlapping checks do not ask
 * twice. OnReply does not store the records; it frees the names and raises onMyPictureSyncFinish.
 */
#include "net/catalogue/sync_pic_config_data_manager.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/storage/path_define.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"
#include "net/api/net_config_data_loader.h"
#include "net/api/reply_records.h"
#include "net/catalogue/pic_asset_config.h"
#include "net/catalogue/pic_data.h"

namespace hueloom {
namespace {

constexpr double kSecondsBetweenBatches = 0.2;

// Whether the coloured thumbnail is on disk or can be downloaded.
bool CheckPicPaintLowTexUrlExist(const std::string& picName) {
  // The disk comes first: a thumbnail that is already here needs no known path.
  if (FileExists(PathDefine::GetPicTexturePath(picName, PicTextureType::Paint_Low))) return true;
  const std::shared_ptr<PicAssetConfig> paths = DataHelper::GetPicAssetConfig(picName);
  return paths && !paths->picColorSmallUrl.empty();
}

// Asked again at sending time, since an earlier reply or a download may have supplied what was
// lacking while the batch waited in the queue.
bool IsStillWanted(const SyncPicData& picture) {
  return !DataHelper::GetGenericPicData(picture.picName) ||
         (picture.checkPaintLowTexUrl && !CheckPicPaintLowTexUrlExist(picture.picName));
}

}  // namespace

void SyncPicConfigDataManager::OnInit() {
  GameResponse::Data::onPlayerDataSyncFinish.Add(this, &SyncPicConfigDataManager::OnPlayerDataSyncFinish);
  GameResponse::Common::onDataInitFinish.Add(this, &SyncPicConfigDataManager::OnDataInitFinish);
}

std::vector<SyncPicData> SyncPicConfigDataManager::GetMyPaintNotExistPicConfigPicList(bool checkPaintLowTex) {
  std::vector<SyncPicData> wanted;
  for (const auto& work : DataHelper::GetAllMyPic(true)) {
    const std::shared_ptr<IPicData> record = DataHelper::GetGenericPicData(work->picNameID);
    // Without a record the name is wanted in any case. With one, only a finished, non-local work
    // counts, and only if its coloured thumbnail is neither on disk nor has a known path.
    if (!record) {
      wanted.push_back({work->picNameID, false});
    } else if (checkPaintLowTex && !record->GetIsLocal() && work->isFinished &&
               !CheckPicPaintLowTexUrlExist(work->picNameID)) {
      wanted.push_back({work->picNameID, true});
    }
  }
  return wanted;
}

void SyncPicConfigDataManager::LoadMultPicConfig(std::vector<SyncPicData> picList) {
  if (picList.empty()) return;
  m_picListQueue.push_back(std::move(picList));
  // A second routine would send batches side by side and break the spacing. One that is in the
  // wait after its last batch still counts as running, and looks at the queue again afterwards.
  if (!m_sending.isRunning()) m_sending = StartRoutine(SendBatches());
}

void SyncPicConfigDataManager::OnDataInitFinish() {
  // Syncs that finished before this point were ignored; the check below covers what they brought.
  m_dataInitFinish = true;
  CheckToDownloadPictureConfig();
}

void SyncPicConfigDataManager::OnPlayerDataSyncFinish(const PlayerDataSyncFinishArgs& args) {
  // Pictures taken from the cloud need their data even when the upload that followed failed.
  if (!m_dataInitFinish || !args.changedInfo.IsDataChanged(ASChangedDataType::Picture)) return;
  CheckToDownloadPictureConfig();
  // Raised at once, even when nothing has to be fetched; OnReply raises it again when records
  // arrive.
  GameResponse::Data::onMyPictureSyncFinish.Raise({});
}

void SyncPicConfigDataManager::CheckToDownloadPictureConfig() {
  LoadMultPicConfig(GetMyPaintNotExistPicConfigPicList(true));
}

Routine SyncPicConfigDataManager::SendBatches() {
  while (!m_picListQueue.empty()) {
    const std::vector<SyncPicData> batch = std::move(m_picListQueue.front());
    m_picListQueue.pop_front();
    SendBatch(batch);
    co_await Seconds(kSecondsBetweenBatches);
  }
}

void SyncPicConfigDataManager::SendBatch(const std::vector<SyncPicData>& batch) {
  std::vector<std::string> names;
  for (const SyncPicData& picture : batch) {
    if (picture.picName.empty()) {
      Log::Error("SyncPicConfigDataManager: one of the player's pictures has no name");
    } else if (IsStillWanted(picture) && m_loadingPicList.insert(picture.picName).second) {
      // The insert is the last condition, so a name that is not wanted never enters the set. It
      // fails for a name already on its way or repeated in the batch: A, B, A sends A, B.
      names.push_back(picture.picName);
    }
  }
  if (names.empty()) return;
  NetConfigDataLoader::Instance()->RequestMultiPictureConfig(names,
                                                             Bind(this, &SyncPicConfigDataManager::OnReply));
}

void SyncPicConfigDataManager::OnReply(NetConfigLoadResponseType, const FinishLoadPictureConfigArgs* args) {
  if (!args || args->picList.empty()) return;
  // Only names that the reply lists are released. Those of a failed or empty reply, or ones left
  // out of it, stay in the set, and that is what blocks a later request for them.
  for (const auto& picture : args->picList) m_loadingPicList.erase(picture->picName);
  GameResponse::Data::onMyPictureSyncFinish.Raise({});
}

}  // namespace hueloom
