#pragma once

#include <memory>

#include "app/data/vital_data_proxy.h"
#include "rewards/wands/prop_save_data.h"

namespace hueloom {

// Owns the player's wands and their three sources that run on dates: the free wand of the day, the bank of
// videos that pay a wand each, and the daily wands. Until it is loaded every query answers 0 or false and
// every command is refused. Most callers go through DataHelper. Main thread only.
class UserPropDataProxy : public VitalDataProxy {
 public:
  // The bank gains one video in this time.
  static constexpr int kRefillMinutes = 30;

  UserPropDataProxy() : VitalDataProxy("UserPropDataProxy") {}

  // The data manager's; null while there is none.
  static UserPropDataProxy* Current();

  void Init() override;
  void Load() override;
  void SaveData();
  void WriteToFile() { SaveData(); }

  // Every gain and spend. False, with nothing changed, for a count of 0 or more than the player has. The
  // count on screen follows a spend at once, and a gain through the reward window.
  bool AddPropCount(PropType type, int count, PropChangedReason reason, bool autoOpenRewardWindow,
                    bool saveImmediately);
  int GetPropCount(PropType type) const;
  PropInfo GetPropInfo(PropType type) const;
  // Adopts the cloud copy, silently; the caller saves.
  void SetProp_ASD(PropType type, int count, DateTime dt);
  // From here on the remote initial count no longer replaces that of a fresh record.
  void MarkWandCountSolid() { m_isCanModifyWandCount = false; }

  // Once a calendar day, and only when the server's time is known.
  bool HaveFreeWand() const;
  bool GetFreeWand();
  // The same rule. With `insertPopList` they wait their turn in the main view's pop-up queue.
  void TrySpawnDailyReward(bool insertPopList);

  int GetWatchAdToGetWandCount() const;
  DateTime GetAdCheckTime() const;
  // Pays for a video that was watched to its end; false when the bank is empty.
  bool WatchAdToGetWand();
  // Refills the bank for the whole periods that have passed. Nothing else does.
  void ModifyAdCout();
  void ChangeAdToWandCount(int finalCount, bool saveFlag);
  void MarkAdToWandDt(bool saveFlag);

 private:
  void OnUpdateNetTime();
  void OnRefreshNetGlobalConfig();
  void CheckDailyReward();
  bool IsDailyRewardDue() const;
  void GrantDailyReward(bool openRewardWindow);

  std::shared_ptr<PropSaveData> m_saveData;
  bool m_isCanModifyWandCount = false;
};

}  // namespace hueloom
