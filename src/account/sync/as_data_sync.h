#pragma once

#include <memory>
#include <optional>

#include "app/data/data_helper.h"
#include "app/events/changed_data_type.h"
#include "framework/core/singleton.h"

namespace hueloom {

struct ASData_All;
struct PlayerLoginData;

// Keeps the cloud copy of a signed-in player's progress. Every call returns at once, and does nothing while
// signed out. A failed upload is not repeated: the next full sync sends whatever is still newer here.
// Main thread only.
class ASDataSync : public Singleton<ASDataSync> {
 public:
  bool IsSyncing() const { return m_IsSyncing; }
  bool CanSyncData() const;

  // Fetches the whole copy, merges it, uploads what is newer here, and raises `onPlayerDataSyncFinish`: a
  // success once the cloud has taken the upload, and the merged changes even when it has not. A sign-in
  // that follows one whose sync is still waiting for the cloud ends that sync as failed and starts its own.
  void FetchAndSyncData();

  void UploadMyPic(const DataHelper::MyPictures& pictures);
  void UploadAchievement(const DataHelper::AchievementRecords& records);
  // These two overwrite the cloud's values, so they wait until a fetch has merged them.
  void UploadInventory();
  void UploadUserInfo();

 private:
  bool IsServing(const std::shared_ptr<PlayerLoginData>& signIn) const;
  void OnFetched(const std::optional<ASData_All>& all, const std::shared_ptr<PlayerLoginData>& serving);
  void Finish(bool success);

  bool m_IsSyncing = false;
  // The sign-in the sync serves, and what its merge changed here.
  std::shared_ptr<PlayerLoginData> m_syncingFor;
  ASChangedDataTypeInfo m_changed;
  bool m_IsFetchSuccess = false;
};

}  // namespace hueloom
