#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/util/date_time.h"

namespace hueloom {

enum class AchievementCategroy;
enum class PicTextureType;
enum class PropChangedReason;
enum class PropType;
enum class SystemLanguage;
class IPicData;
struct AchievementConfig;
struct AchievementResult;
struct MyPJigsawPicture;
struct PicAssetConfig;
struct PropInfo;
struct SubAchievementSaveProxy;
struct VideoInfoData;

struct PictureUnlockData {
  enum class UnlockType { onlyVideo = 0, notLock = 1 };

  UnlockType unlockType = UnlockType::notLock;
  int propPrice = 0;
};

// How views and game logic read and change local data without knowing who holds it. While the holder does not
// exist yet, a query answers an empty value and a command does nothing; only the achievements need the data
// to be loaded. Main thread only.
struct DataHelper {
  enum class PicTypeInUI { baseType = 0, gallery = 1 };
  using MyPictures = std::vector<std::shared_ptr<MyPJigsawPicture>>;
  using AchievementRecords = std::vector<std::shared_ptr<SubAchievementSaveProxy>>;

  // The game's clock, and its day at midnight.
  static DateTime GetTime();
  static DateTime GetDate();
  static DateTime GetNowTime() { return GetDate(); }
  static DateTime GetNowTimeExactly() { return GetTime(); }
  static bool IsNewUser();
  static int GetTotalLoginDayCount();

  static std::string GetLocalizationText(const std::string& key);
  static SystemLanguage GetCurrentLanguage();

  // One cool-down for all callers: false for a click within half a second of the last accepted one.
  static bool CheckAndSetClickGolalCD();
  // In canvas units.
  static float GetAdBannerHeight();
  static float GetPadAdBannerHeight();

  // Picture records: the catalogue's, else the built-in one, else null.
  static std::shared_ptr<IPicData> GetGenericPicData(const std::string& picNameID);
  static std::shared_ptr<IPicData> GetPicDataWithType(const std::string& picName, PicTypeInUI typeInUI);
  static std::shared_ptr<IPicData> GetBuiltinPicData(const std::string& picName);
  static std::vector<std::string> GetBuiltinPicList();
  static bool IsBuiltinPicData(const std::string& picName);
  // Puts the game's own thumbnail of a built-in picture back where a damaged one was taken away.
  static bool RestoreBuiltinThumbnail(const std::string& picName, PicTextureType type);
  static std::shared_ptr<PicAssetConfig> GetPicAssetConfig(const std::string& picName);
  static std::string GetUiImageUrl(const std::string& nameId);

  // The player's pictures. With `ignoreProgress0`, one without a placed piece does not count.
  static std::shared_ptr<MyPJigsawPicture> GetMyPic(const std::string& picNameID);
  static MyPictures GetAllMyPic(bool ignoreProgress0);
  static int GetAllMyPicCount(bool ignoreProgress0);
  static MyPictures GetAllFinishPic();
  static int GetAllFinishPicCount();
  static bool IsPictureHasPainted(const std::string& picNameID, bool ignoreProgress0);
  static bool IsPictureHasFinished(const std::string& picNameID);
  static bool IsPictureHasRemoveWatermark(const std::string& picNameID);
  // The same for a finished picture, and false for any other.
  static bool IsPicRemoveWatermark(const std::string& picName);
  static bool IsPicHasWatchedUnlockVideo(const std::string& picNameID);
  static void AddWatchUnlockVideoPic(const std::string& picNameID);
  // Only `ownStateOnly` ever reports a lock: that of a video picture neither started nor unlocked.
  static PictureUnlockData GetPicUnlokData(const std::shared_ptr<IPicData>& picData, bool ownStateOnly);

  // Wands. The "_Show" count is the one on screen, which lags while reward animations run.
  static int GetPropCount(PropType pt);
  static PropInfo GetPropInfo(PropType pt);
  static bool AddPropCount(PropType pt, int count, PropChangedReason reason, bool autoShowRewardWindow,
                           bool saveImmediately);
  static bool HaveFreeWand();
  static int GetAdToWandCount();
  static bool CanWatchAdToGetWand();
  static int GetPropCount_Show(PropType pt);
  static void AddPropCount_Show(PropType pt, int count);
  static void SyncShowData();

  // House videos.
  static bool HasReadyInnerVideo();
  static std::shared_ptr<VideoInfoData> PopReadyInnerVideoInfo();
  static void OnWatchInnerVideoFinish(const std::string& videoName);

  // Achievements; see AchievementProxy. Levels count from 1.
  static int CheckAllAchievementHaveRewardToGet();
  static int GetAchievementHaveRewardToGet(AchievementCategroy bigCategory, int smallCategory);
  static bool GetAchievementReward(AchievementCategroy bigCategory, int smallCategory);
  static const AchievementConfig* GetAchievementConfig(AchievementCategroy bigCategory, int smallCategory,
                                                       int level);
  static int GetIdByAchievementType(AchievementCategroy bigCategory, int smallCategory);
  static AchievementResult GetAchievementTypeById(int id);
  static int GetCanClaimAchievementLevel_Min(AchievementCategroy bigCategory, int smallCategory);
  static int GetAchievementHaveGotIndex(AchievementCategroy bigCategory, int smallCategory);
  static bool ThisAchievementIsNotAllFinished(AchievementCategroy bigCategory, int smallCategory);
  static int GetTotalLevelByAchievement(AchievementCategroy bigCategory, int smallCategory);
  static int GetAchievementRecord(AchievementCategroy bigCategory, int smallCategory);
  static std::vector<int> GetCategoryList(AchievementCategroy bigCategory);
  static int GetAchievementLevelWithDlyData(int id, int finishedCount);
  static std::string GetAchievementRecordDate(AchievementCategroy bigCategory, int smallCategory, int level);
  static AchievementRecords GetSaveDataByIdList(const std::vector<int>& ids);
  static void CorrectDataByLocalPicData();
  static int GetAchievementSpriteID(AchievementCategroy bigCategory, int smallCategory);

  // The hooks of the cloud sync.
  static void OnAchievementDataChanged_ASD(const AchievementRecords& deltaData);
  static float GetAchievementValue_ASD(const SubAchievementSaveProxy* proxy);
  static int GetAchievementCompareType_ASD(const SubAchievementSaveProxy*) { return 1; }
  static void MergeAchievementData_ASD(const AchievementRecords& datas, bool& isLocalDataChanged,
                                       AchievementRecords& needUploadDatas);
  static void SetProp_ASD(PropType type, const PropInfo& info);
  static void OnInventoryDataChanged_ASD();
  // Deleting the account leaves this device's data alone: the pictures and the progress stay the player's.
  static void DeletePlayerData() {}
};

}  // namespace hueloom
