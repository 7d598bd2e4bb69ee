#pragma once

// The records that the GameResponse hubs carry. Types of other subsystems are only declared, so
// that listening to one event does not pull in the whole game.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/events/changed_data_type.h"
#include "framework/util/date_time.h"

namespace hueloom {

enum class LoginResultType;
enum class PropChangedReason;
enum class PropType;
enum class SystemLanguage;
struct PlayerLoginData;
struct TempData_GalleryPicture;
struct TempData_LanguageConfig;

struct DataInitStartArgs {};
struct DataInitFinishArgs {};
struct NetDataInitStartArgs {};
struct NetDataInitFinishArgs {};
struct RefreshNetGlobalConfigArgs {};
struct UpdateNetTimeArgs {};

struct EnterTomorrowArgs {
  DateTime nowTime{};
};

struct SharePicArgs {
  std::string picName{};
};

struct SavePicArgs {
  std::string picName{};
};

struct SaveGameDataCheckPointArgs {};
struct MyPictureSyncFinishArgs {};
struct PlayerForceLogoutByASArgs {};
struct PicClassListChangedArgs {};
struct NotificationSysSettingStatusChangeArgs {};
struct FreeWandStatusChangedArgs {};
struct ADWandStatusChangedArgs {};
struct SyncShowProxyArgs {};
struct ShowProxyChangedArgs {};
struct AchievementDataChangedArgs {};

struct PropCountChangedArgs {
  int count_old = 0;
  int count_new = 0;
  PropType type{};
  PropChangedReason reason{};
};

struct PicUnlockByWatchVideoArgs {
  std::string picNameID{};
};

struct DeletePictureArgs {
  std::string picNameID{};
};

struct PicWatermarkRemovedArgs {
  std::string picNameID{};
};

struct PicDataRecoveredArgs {
  std::string picNameID{};
};

struct PlayerLoginArgs {
  LoginResultType resultType{};
  std::shared_ptr<PlayerLoginData> loginData{};  ///< Null unless the sign-in succeeded.
};

struct PlayerDataSyncFinishArgs {
  bool isSuccess = false;
  ASChangedDataTypeInfo changedInfo{};
};

struct InnerVideoReadyDataChangedArgs {
  bool hasVideo = false;
};

struct PopRewardCheckerCallArgs {
  float endingTime = 0;  ///< Game time at which the wand offer ends.
};

struct InitDataLoadProgressArgs {
  float progress = 0;  ///< From 0.85 to 1.
};

struct FinishLoadLanguageConfigArgs {
  SystemLanguage languageKey{};
  std::shared_ptr<TempData_LanguageConfig> config{};
};

struct FinishLoadGroupConfigArgs {
  /// Absent when the reply carried no configuration.
  std::optional<std::map<std::string, std::string>> globalConfig{};
};

/// Whether a gallery page is appended to its class's list or replaces it.
enum class LoadType { Add = 0, RefreshAll = 1 };

struct FinishLoadNetPictureDataListArgs {
  LoadType loadType = LoadType::Add;
  bool isEnd = false;  ///< No further page follows.
  int picClassId = 0;
  std::vector<std::shared_ptr<TempData_GalleryPicture>> picList{};
};

struct FinishLoadPictureConfigArgs {
  std::vector<std::shared_ptr<TempData_GalleryPicture>> picList{};
};

}  // namespace hueloom
