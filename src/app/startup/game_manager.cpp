/*
 * Builds the scene "Game" and takes the app from waking to a loaded state. OnInit brings the
 * managers up in one go, then starts LoadData, a routine that settles the player's group and
 * version and loads the local data, the catalogue and the jigsaw data before it cleans the
 * storage. Each stage waits for the one before it, mostly by polling an isDone flag once a frame.
 * Progress goes out as events along the way, and the finish event is raised after the last stage.
 */
#include "app/startup/game_manager.h"

#include "account/game_helper.h"
#include "account/share/share_manager.h"
#include "app/clock/time_manager.h"
#include "app/config/deep_link_manager.h"
#include "app/config/server_config.h"
#include "app/events/game_response.h"
#include "app/startup/data_decode_agent.h"
#include "app/startup/data_manager.h"
#include "app/startup/data_saver.h"
#include "app/startup/game_system.h"
#include "app/startup/main_listener.h"
#include "app/state/game_version.h"
#include "app/state/global_data.h"
#include "app/storage/file_io_error_listener.h"
#include "app/storage/purifier_manager.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/core/log.h"
#include "engine/kit/theme.h"
#include "engine/scene/scene.h"
#include "framework/core/main_loop.h"
#include "framework/debug/debug_console.h"
#include "framework/sound/game_sound_ctrl.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/zorv_tools.h"
#include "framework/window/button_manager.h"
#include "jigsaw/camera/main_camera_ctrl.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/pjigsaw_game_manager.h"
#include "net/catalogue/net_data_manager.h"
#include "net/catalogue/sync_pic_config_data_manager.h"
#include "net/pictures/cache/assetbundle_cache_manager.h"
#include "net/pictures/cache/data_cache_manager.h"
#include "net/pictures/device/fire_storage_manager.h"
#include "net/pictures/device/native_texture_center.h"
#include "rewards/ads/ad_banner_ui_ctrl.h"
#include "rewards/ads/ad_define.h"
#include "rewards/ads/ad_manager.h"
#include "telemetry/attribution/appsflyer_center.h"
#include "telemetry/errors/exception_hunter.h"
#include "telemetry/reminders/notification_center.h"
#include "telemetry/reminders/notification_sys_setting_status_manager.h"
#include "telemetry/reminders/push_manager.h"
#include "telemetry/retention/machine_learn_center.h"
#include "telemetry/revenue/ad_revenu_event_manager.h"
#include "telemetry/statistics_helper_new.h"
#include "views/level/jigsaw_special_logic_ctrl.h"
#include "views/popups/check_to_show_pop_window_ctrl.h"
#include "views/popups/ui_logic_controller.h"

namespace hueloom {
namespace {

const Scene kGameScene(GameManager::kSceneName, [](SceneObject* stage) {
  // It sees nothing: it only lays the paper under the windows.
  SceneObject* const cameraObject = SceneObject::Create("Main Camera", stage);
  Camera* const camera = cameraObject->AddComponent<Camera>();
  camera->depth = -1;
  camera->cullingMask = 0;
  camera->backgroundColor = theme::kPaper;
  cameraObject->AddComponent<MainCameraCtrl>();

  SceneObject::Create("GameManager", stage)->AddComponent<GameManager>();
});

// Listeners are called in the order in which they subscribed, so this order is part of the game's behaviour.
void InitManagers() {
  ExceptionHunter::Instance()->Init();
  NotificationCenter::Init();
  TimeManager::Instance()->Init();
  DeepLinkManager::Instance()->Init();
  ZorvTools::Init();
  MainLoop::Init();
  // Must come before DataSaver, whose Init subscribes to this object's quit event.
  GameSystem::Instance()->Init();
  AudioListenerManager::Instance()->Init();
  // Needs the time manager from above. It also sets GlobalData::isNewUser, which the launch event,
  // the version check and the final SDK notice read later, so it has to run before LoadData
  // starts.
  GameManager::CheckActiveDay(TimeManager::Instance()->GetTime());
  ServerConfig::Instance()->Init();
  MainListener::Instance()->Init();
  CheckToShowPopWindowCtrl::Instance()->Init();

  // Registers the bundle decoders with both loaders before LoadData starts any loading.
  DataDecodeAgent::Instance()->Init();
  DataCacheManager::Instance()->Init();
  AssetbundleCacheManager::Instance()->Init();
  DataManager::Instance()->Init();
  DataSaver::Instance()->Init();

  AppsflyerCenter::Init();
  // Set ahead of InitSDKManager, so that the choice is already in place when the SDK comes up.
  SDKManager::Instance()->SetAutoLoadAdEnable(AdDefine::kSDKAutoLoadAdEnable);
  SDKManager::Instance()->InitSDKManager();
  PushManager::Instance()->Init();
  AdManager::Instance()->Init();
  GameVersion::Init();
  GameHelper::ClearTempCacheFile();

  MachineLearnCenter::Instance()->Init();
  NativeTextureCenter::Instance()->Init();
  FileIOErrorListener::Instance()->Init();
  ShareManager::Instance()->Init();
  GameSoundCtrl::Instance()->Init();
  JigsawSpecialLogicCtrl::Instance()->Init();
  SyncPicConfigDataManager::Instance()->Init();
  FireStorageManager::Instance()->Init();
  NotificationSysSettingStatusManager::Instance()->Init();
  AdRevenuEventManager::Instance()->Init();
  AdBannerUICtrl::Instance()->Init();

  UILogicController::Instance()->Init();
}

// A new player's launch sends two events, the first-open one and then the ordinary one; any later
// launch sends just the second.
void SendAppLaunchEvent() {
  using Statistics = StatisticsHelper_New;
  if (GlobalData::isNewUser) Statistics::Send_AppFirstLaunch(Statistics::Action_AppFirstLaunch::first_open);
  Statistics::Send_AppLaunch(Statistics::Action_AppLaunch::app_launch);
}

// Has the signature of DataManager's progress callback, so the local data and the cleaning stage
// report through the same event.
void ReportLoadProgress(float progress) {
  GameResponse::Load::onInitDataLoadProgress.Raise({progress});
}

// The last step of loading: it needs the player's finished pictures, so it waits for the jigsaw data.
Routine CleanStorage() {
  // Cleaning fills the stretch from 0.89 to 0.99: at half way, 0.89 + 0.5 * 0.1 gives 0.94. The 1
  // is reported only after the cleaning has been awaited.
  ReportLoadProgress(0.89f);
  co_await PurifierManager::Instance()->CleanWhenDataLoading({
      .onProgress = [](float progress) { ReportLoadProgress(0.89f + progress * 0.1f); },
      .onFinished = [](int64_t) { ReportLoadProgress(0.99f); },
  });
  ReportLoadProgress(1);
}

// Hands on the link or the push message that the app was opened with, once the first view is up.
Routine HandleLaunchParameters() {
  constexpr const char* kDeepLinkKey = "open_deeplink";
  co_await Seconds(0.3);

  SDKManager* const bridge = SDKManager::Instance();
  const std::string openUrl = bridge->TryGetAppOpenURLParam();
  // An opening URL is passed on only on iOS; on other platforms it is read and dropped. The push
  // parameter below is handled on every platform.
  if (!openUrl.empty() && Application::platform() == RuntimePlatform::Ios)
    bridge->TurnFromFbCallBack(openUrl);

  TextMap extras;
  const std::string link = bridge->TryGetAppPushLaunchParam(kDeepLinkKey);
  if (!link.empty()) extras[kDeepLinkKey] = link;
  // Called even when the map is empty, so the bridge hears of every launch, with or without a
  // link.
  bridge->DealOpenExtraData(extras);
}

}  // namespace

// The managers must all be up before the routine starts, because LoadData uses them without
// further checks.
void GameManager::OnInit() {
  InitManagers();
  DebugConsole::Install();
  SDKManager::Instance()->onApplicationReceiveMemoryWarning.Add(
      this, [] { Log::Warning("GameManager: the system is low on memory"); });
  StartRoutine(LoadData());
}

Routine GameManager::LoadData() {
  GameResponse::Common::onDataInitStart.Raise({});
  // Does not return until a group is stored, so the launch event and everything after it run with
  // a valid group. On a first launch this means waiting for the server's answer or its failure.
  co_await CheckUserGroupId();

  SendAppLaunchEvent();
  // These single-frame waits split the start-up work, so that it does not all fall into one long
  // frame.
  co_await NextFrame{};
  SoundManager::Instance()->Init();
  co_await NextFrame{};
  CheckGameVersion();
  co_await NextFrame{};

  // LoadData only starts a routine and returns at once, hence the polling that follows. The
  // catalogue is not touched until the local proxies are ready.
  DataManager::Instance()->LoadData(ReportLoadProgress);
  while (!DataManager::Instance()->isDone()) co_await NextFrame{};

  NetDataManager::Instance()->LoadData();
  while (!NetDataManager::Instance()->isDone()) co_await NextFrame{};
  co_await NextFrame{};

  // Init is called on the game manager, but the flag to wait for belongs to PJigsawDataManager.
  PJigsawGameManager::Instance()->Init();
  while (!PJigsawDataManager::Instance()->isDone()) co_await NextFrame{};
  co_await CleanStorage();
  co_await NextFrame{};

  FinishDataLoad();
  ButtonManager::Instance()->Init();
  SDKManager::Instance()->MarkGameInitFinish(GlobalData::isNewUser ? R"({"IsNew":"1"})" : R"({"IsNew":"0"})");
}

// Listeners of the finish event run first, before the two properties are sent. The launch
// parameters get a routine of their own, so their 0.3 second delay does not hold up the remaining
// steps of LoadData.
void GameManager::FinishDataLoad() {
  GameResponse::Common::onDataInitFinish.Raise({});
  Log::Info("finish data load");
  StatisticsHelper_New::SetProperty::SendProperty_Install_Platform();
  StatisticsHelper_New::SetProperty::SendProperty_GroupId(GlobalData::UserGroupId());
  StartRoutine(HandleLaunchParameters());
}

}  // namespace hueloom
