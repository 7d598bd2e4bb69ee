/*
 * Runs the four stores through one shared list, so that setting up, loading and saving go in the
 * same order.
 */
#include "net/catalogue/net_data_manager.h"

#include "app/events/game_response.h"

namespace hueloom {

std::array<CatalogueProxy*, 4> NetDataManager::Proxies() {
  return {&m_mD5ConfigDataProxy, &m_netAssetDataProxy, &m_netPicureDataProxy, &m_netBackupPictureDataProxy};
}

void NetDataManager::OnInit() {
  for (CatalogueProxy* proxy : Proxies()) proxy->Init();
}

void NetDataManager::LoadData() {
  StartRoutine(LoadProxies());
}

// One store a frame, so that the loading screen keeps moving.
Routine NetDataManager::LoadProxies() {
  GameResponse::Common::onNetDataInitStart.Raise({});
  for (CatalogueProxy* proxy : Proxies()) {
    proxy->Load();
    co_await proxy->WaitUntilDone();
    co_await NextFrame{};
  }
  GameResponse::Common::onNetDataInitFinish.Raise({});
  // Follows the finish event, so a handler called by that Raise still reads isDone as false.
  m_IsDone = true;
}

void NetDataManager::Save() {
  // Runs the same routine as the spread-out save, but to its end within this call.
  WriteToFile().RunToEnd();
}

Routine NetDataManager::WriteToFile() {
  for (CatalogueProxy* proxy : Proxies()) {
    if (proxy->IsDone()) proxy->WriteToFile();
    co_await NextFrame{};
  }
}

}  // namespace hueloom
