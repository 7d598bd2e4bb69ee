/*
 * Creates the two proxies, prepares the folders, and then loads the proxies one after the other in
 * a routine spread over several frames. One flag tells the rest of the app when both are through.
 */
#include "jigsaw/data/pjigsaw_data_manager.h"

#include "account/login/player_login_proxy.h"
#include "app/storage/file_util.h"
#include "engine/core/time.h"
#include "jigsaw/data/pjigsaw_path_define.h"

namespace hueloom {

PJigsawDataManager::PJigsawDataManager()
    : m_PlayerDataProxy(std::make_unique<PJigsawPlayerDataProxy>()),
      m_PlayerLoginProxy(std::make_unique<PlayerLoginProxy>()) {}

// Defined here because the header only declares PlayerLoginProxy, and a unique_ptr needs the
// complete type to delete it.
PJigsawDataManager::~PJigsawDataManager() = default;

void PJigsawDataManager::LoadData() {
  StartRoutine(LoadProxies());
}

void PJigsawDataManager::OnInit() {
  // The folders are made before the proxies are initialised, so that they are there for whatever
  // is read or written afterwards.
  FileUtil::CreateDirectoryIfNeed(PJigsawPathDefine::RecordDataFolderPath());
  FileUtil::CreateDirectoryIfNeed(PJigsawPathDefine::PlayerDataFolderPath());
  FileUtil::CreateDirectoryIfNeed(PJigsawPathDefine::JigsawDataFolderPath());
  m_PlayerDataProxy->Init();
  m_PlayerLoginProxy->Init();
}

void PJigsawDataManager::Update() {
  m_PlayerDataProxy->Tick(Time::deltaTime());
}

// The player save comes first, because loading the sign-in starts a cloud sync that merges into it.
Routine PJigsawDataManager::LoadProxies() {
  const std::array<DataProxy*, 2> proxies{playerDataProxy(), playerLoginProxy()};
  for (DataProxy* proxy : proxies) {
    proxy->Load();
    co_await proxy->WaitUntilDone();
    co_await NextFrame{};
  }
  // PJigsawDataSaver refuses to save until this is set, which keeps half-loaded data from being
  // written over the files.
  m_IsDone = true;
}

}  // namespace hueloom
