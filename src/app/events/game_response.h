#pragma once

// The app-wide event hubs. Raisers and listeners know the hub, not each other. Events are raised
// synchronously on the main thread; a record lives only as long as the raise. Where order matters
// there is a pair: `onX` is raised first, then `onAfterX` with the same record.

#include "app/events/game_response_args.h"
#include "engine/core/event.h"

/// App-level notices.
namespace hueloom::GameResponse::Common {

inline Event<const DataInitStartArgs&> onDataInitStart;
/// All start-up data is loaded. Raised once per process.
inline Event<const DataInitFinishArgs&> onDataInitFinish;
inline Event<const NetDataInitStartArgs&> onNetDataInitStart;
inline Event<const NetDataInitFinishArgs&> onNetDataInitFinish;
/// The remote configuration may have changed: read your keys again.
inline Event<const RefreshNetGlobalConfigArgs&> onRefreshNetGlobalConfig;
/// The first server time of this run has arrived.
inline Event<const UpdateNetTimeArgs&> onUpdateNetTime;
inline Event<const UpdateNetTimeArgs&> onAfterUpdateNetTime;
/// The calendar day changed while the app was running.
inline Event<const EnterTomorrowArgs&> onEnterTomorrow;
inline Event<const EnterTomorrowArgs&> onAfterEnterTomorrow;
inline Event<const SharePicArgs&> onSharePic;
inline Event<const SavePicArgs&> onSavePic;

}  // namespace hueloom::GameResponse::Common

/// Changes of the player's data.
namespace hueloom::GameResponse::Data {

/// The save-all is running: write your own small state into the settings now.
inline Event<const SaveGameDataCheckPointArgs&> onSaveGameDataCheckPoint;
inline Event<const PropCountChangedArgs&> onPropCountChanged;
inline Event<const PicUnlockByWatchVideoArgs&> onPicUnlockByWatchVideo;
inline Event<const DeletePictureArgs&> onDeletePicture;
inline Event<const PicWatermarkRemovedArgs&> onPicWatermarkRemoved;
inline Event<const PicDataRecoveredArgs&> onPicDataRecovered;
inline Event<const MyPictureSyncFinishArgs&> onMyPictureSyncFinish;
inline Event<const PlayerLoginArgs&> onPlayerLogin;
/// The account server signed the player out.
inline Event<const PlayerForceLogoutByASArgs&> onPlayerForceLogoutByAS;
inline Event<const PlayerDataSyncFinishArgs&> onPlayerDataSyncFinish;
inline Event<const PicClassListChangedArgs&> onPicClassListChanged;
inline Event<const NotificationSysSettingStatusChangeArgs&> onNotificationSysSettingStatusChanged;
inline Event<const InnerVideoReadyDataChangedArgs&> onInnerVideoReadyDataChanged;
inline Event<const FreeWandStatusChangedArgs&> onFreeWandStatusChanged;
inline Event<const ADWandStatusChangedArgs&> onADWandStatusChanged;
/// The wand count on screen must catch up with the real one.
inline Event<const SyncShowProxyArgs&> onSyncShowProxy;
inline Event<const ShowProxyChangedArgs&> onShowProxyChanged;
inline Event<const PopRewardCheckerCallArgs&> onPopRewardCheckerCall;
inline Event<const AchievementDataChangedArgs&> onAchievementDataChanged;

}  // namespace hueloom::GameResponse::Data

namespace hueloom::GameResponse::Load {

inline Event<const InitDataLoadProgressArgs&> onInitDataLoadProgress;

}  // namespace hueloom::GameResponse::Load

/// Answers of the config API.
namespace hueloom::GameResponse::NetLoad {

inline Event<const FinishLoadLanguageConfigArgs&> onFinishLoadLanguageConfig;
inline Event<const FinishLoadLanguageConfigArgs&> onAfterFinishLoadLanguageConfig;
inline Event<const FinishLoadGroupConfigArgs&> onFinishLoadGroupConfig;
inline Event<const FinishLoadGroupConfigArgs&> onAfterFinishLoadGroupConfig;
inline Event<const FinishLoadNetPictureDataListArgs&> onFinishLoadNetPictureDataList;
inline Event<const FinishLoadNetPictureDataListArgs&> onAfterFinishLoadNetPictureDataList;
inline Event<const FinishLoadPictureConfigArgs&> onFinishLoadPictureConfig;
inline Event<const FinishLoadPictureConfigArgs&> onAfterFinishLoadPictureConfig;

}  // namespace hueloom::GameResponse::NetLoad
