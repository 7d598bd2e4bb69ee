#pragma once

#include <deque>
#include <set>

#include "app/events/game_response_args.h"
#include "framework/core/scene_singleton.h"
#include "net/api/response_types.h"

namespace hueloom {

struct SyncPicData {
  std::string picName;
  // The picture has a record, but the path of its coloured thumbnail is wanted too.
  bool checkPaintLowTexUrl = false;

  bool operator==(const SyncPicData&) const = default;
};

// Fetches the records of those of the player's works that this device knows nothing about, such as pictures
// played on another device. It looks when the data is ready, and after every cloud sync that changed
// pictures.
class SyncPicConfigDataManager : public SceneSingleton<SyncPicConfigDataManager> {
 public:
  static std::vector<SyncPicData> GetMyPaintNotExistPicConfigPicList(bool checkPaintLowTex);
  // Queues one batch. A name whose request failed is not asked for again in this run.
  void LoadMultPicConfig(std::vector<SyncPicData> picList);

 protected:
  void OnInit() override;

 private:
  void OnDataInitFinish();
  void OnPlayerDataSyncFinish(const PlayerDataSyncFinishArgs& args);
  void CheckToDownloadPictureConfig();
  Routine SendBatches();
  void SendBatch(const std::vector<SyncPicData>& batch);
  void OnReply(NetConfigLoadResponseType result, const FinishLoadPictureConfigArgs* args);

  std::deque<std::vector<SyncPicData>> m_picListQueue;
  std::set<std::string> m_loadingPicList;
  RoutineHandle m_sending;
  bool m_dataInitFinish = false;
};

}  // namespace hueloom
