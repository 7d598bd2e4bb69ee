#include "app/startup/data_saver.h"

#include "app/events/game_response.h"
#include "app/files/file_writer.h"
#include "app/startup/data_manager.h"
#include "app/startup/game_system.h"
#include "app/state/game_prefs.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/core/log.h"
#include "jigsaw/data/pjigsaw_data_saver.h"
#include "net/catalogue/net_data_manager.h"
#include "rewards/achievements/achievement_proxy.h"
#include "rewards/wands/user_prop_data_proxy.h"
#include "telemetry/liquidity/liquidity_statistics_proxy.h"
#include "telemetry/statistics/statistics_proxy.h"

namespace hueloom {
namespace {

using SaveStep = void (*)();

constexpr SaveStep kSaveSteps[] = {
    [] { FileWriter::Instance()->FlushWriteProcess(false); },

    [] { PJigsawDataSaver::Instance()->SaveData(); },

    [] { DataManager::Instance()->statisticsProxy()->WriteToFile(); },
    [] { DataManager::Instance()->liquidityStatisticsProxy()->WriteToFile(); },

    [] { DataManager::Instance()->userPropDataProxy()->WriteToFile(); },
    [] { DataManager::Instance()->achievementProxy()->WriteToFile(); },
};

// Last of all, after the checkpoint's listeners have put their own state in.
void SaveSettings() {
  Guarded("save", [] { GameResponse::Data::onSaveGameDataCheckPoint.Raise({}); });
  // Also the values that nobody marked, such as the day counters.
  GamePrefs::Save();
  GamePrefs::RealSave();
}

}  // namespace

void DataSaver::OnInit() {
  GameSystem::Instance()->onApplicationWillQuitCallback.Add(this, &DataSaver::OnApplicationWillQuitCallback);
}

void DataSaver::SaveData() {
  if (!CanSaveData()) return;
  m_IsSaving = true;
  for (const SaveStep step : kSaveSteps) Guarded("save", step);
  if (auto* const net = NetDataManager::InstanceNotAutoCreate()) Guarded("save", [net] { net->Save(); });
  SaveSettings();
  m_IsSaving = false;
}

bool DataSaver::CanSaveData() const {
  const DataManager* const data = DataManager::InstanceNotAutoCreate();
  return data && data->isDone() && !m_IsSaving;
}

void DataSaver::ForceExit() {
  SDKManager::Instance()->ForceExit();
}

void DataSaver::OnAppPause(bool paused) {
  if (paused) SaveData();
}

// No more frames will come, so a quit that is half way through is finished at once.
void DataSaver::OnAppQuit() {
  m_quitRoutine.Stop();
  m_IsSaving = false;
  SaveData();
}

void DataSaver::OnApplicationWillQuitCallback() {
  if (Application::isQuitting() || m_IsSaving) return;
  m_quitRoutine = StartRoutine(SaveAndExit());
}

// A step a frame, so that the system never sees the app hang.
Routine DataSaver::SaveAndExit() {
  if (CanSaveData()) {
    m_IsSaving = true;
    for (const SaveStep step : kSaveSteps) {
      co_await NextFrame{};
      Guarded("save", step);
    }
    if (auto* const net = NetDataManager::InstanceNotAutoCreate()) {
      const RoutineHandle writing = StartRoutine(net->WriteToFile());
      co_await writing;
    }
    SaveSettings();
    m_IsSaving = false;
  }
  ForceExit();
}

}  // namespace hueloom
