#pragma once

#include "app/data/data_proxy.h"
#include "jigsaw/data/my_pictures_from_records.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"

namespace hueloom {

struct PJigsawInitFinishArgs;
struct SavePJigsawPlayDataArgs;

// The player save in memory. Changes reach the file with the save-all, and when a puzzle is finished. Before
// it has loaded it answers as an empty save does, and writes nothing. Main thread only.
class PJigsawPlayerDataProxy : public DataProxy {
 public:
  static constexpr char launchSecond_total_PrefKey[] = "userPropertyInfo_launchSecond_total";

  void Init() override;
  void Load() override;
  // Counts the seconds that the app runs in the foreground.
  void Tick(float deltaTime);

  std::shared_ptr<MyPJigsawPicture> GetMyPic(const std::string& picNameID) const;
  MyPJigsawPictures GetAllMyJigsawPic(bool ignoreProgress0) const;
  MyPJigsawPictures GetAllFinishJigsawPic() const;
  const std::optional<LastPlayPJigsawPictureInfo>& GetLastPlayPictureInfo() const {
    return m_PlayerSaveData.lastPlayPic;
  }
  // Also marks the picture deleted and announces it, if it was among my pictures.
  void DeleteMyPic(const std::string& picNameID);
  // The cloud's entries overwrite those of the same picture.
  void AddMyPicByASSync(const MyPJigsawPictures& myPics);

  // Null for an empty id. The pointer lasts until another entry is created.
  MyPJigsawPictureState* GetMyPicState(const std::string& picNameID, bool createIfNotExist);
  bool IsPicUnlock(const std::string& picNameID) const;
  bool IsPictureHasRemoveWatermark(const std::string& picNameID) const;
  bool IsPicDeleted(const std::string& picNameID) const;
  // These two raise their event only the first time.
  void UnlockPic(const std::string& picNameID);
  void RemovePicWatermark(const std::string& picNameID);
  void MarkPicIsDeleted(const std::string& picNameID);
  void RemovePicDeleteMarkIfNeed(const std::string& picNameID);

  const std::optional<UserPropertyInfo>& GetUserPropertyInfo() const {
    return m_PlayerSaveData.userPropertyInfo;
  }
  void SetUserPropertyInfo(UserPropertyInfo info) {
    m_PlayerSaveData.userPropertyInfo = info;
    MarkDirty();
  }
  void AddOne_UserPropertyInfo_ConvertCount();
  void AddOne_UserPropertyInfo_UseWandCount();

  void MarkDirty() { m_DirtyFlag = true; }
  // What the file holds, or its copy when the file is damaged; nothing when both are missing or damaged.
  static std::optional<PJigsawPlayerSaveData> LoadData();
  // After a failure the save stays dirty, so that the next call tries again.
  void WriteToFile();

  int launchSecond_total = 0;

 private:
  using Flag = bool MyPJigsawPictureState::*;

  bool HasFlag(const std::string& picNameID, Flag flag) const;
  // Whether that changed it.
  bool SetFlag(const std::string& picNameID, Flag flag, bool value);
  void CountOne(int UserPropertyInfo::*total);
  void SortMyPics();
  // For a save that could not be read: my pictures from the progress records.
  void RebuildFromRecords();
  // For a save written at `savedAt`, that was read: the pictures of the records that it does not list, and
  // of those written after it, as their boards will show them.
  void CatchUpWithRecords(RecordTime savedAt);

  void OnPJigsawInitFinish(const PJigsawInitFinishArgs& args);
  void OnSavePJigsawPlayData(const SavePJigsawPlayDataArgs& args);
  void OnPJigsawCompleted();
  void OnDataInitFinish() { m_IsAppLaunch = true; }

  PJigsawPlayerSaveData m_PlayerSaveData;
  bool m_DirtyFlag = false;
  bool m_IsAppLaunch = false;
  float temp_time = 0;
};

}  // namespace hueloom
