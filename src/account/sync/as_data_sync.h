#pragma once

#include <optional>

#include "app/data/data_helper.h"
#include "framework/core/singleton.h"

namespace hueloom {

struct ASChangedDataTypeInfo;
struct ASData_All;

// Keeps the cloud copy of a signed-in player's progress. Every call returns at once, and does nothing while
// signed out. A failed upload is not repeated: the next full sync sends whatever is still newer here.
// Main thread only.
class ASDataSync : public Singleton<ASDataSync> {
 public:
  bool IsSyncing() const { return m_IsSyncing; }
  bool CanSyncData() const;

  // Fetches the whole copy, merges it, uploads what is newer here, and raises `onPlayerDataSyncFinish`: a
  // success once the cloud has taken the upload, and the merged changes even when it has not.
  void FetchAndSyncData();

  void UploadMyPic(const DataHelper::MyPictures& pictures);
  void UploadAchievement(const DataHelper::AchievementRecords& records);
  // These two overwrite the cloud's values, so they wait until a fetch has merged them.
  void UploadInventory();
  void UploadUserInfo();

 private:
  void OnFetched(const std::optional<ASData_All>& all);
  void Finish(bool success, const ASChangedDataTypeInfo& changed);

  bool m_IsSyncing = false;
  bool m_IsFetchSuccess = false;
};

}  // namespace hueloom
