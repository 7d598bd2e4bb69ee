#include "jigsaw/data/pjigsaw_data_saver.h"

#include "account/login/player_login_proxy.h"
#include "engine/core/log.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/data/pjigsaw_data_manager.h"

namespace hueloom {

void PJigsawDataSaver::SaveData() {
  if (!CanSaveData()) return;
  m_IsSaving = true;
  // Guarded one by one: a step that throws must cost neither the other steps nor every later save.
  constexpr char kOrigin[] = "PJigsawDataSaver";
  const PJigsawDataManager* manager = PJigsawDataManager::Instance();
  if (auto* board = PJigsawController::Instance())
    Guarded(kOrigin, [&] { board->DoSavePlayData(true, true); });
  Guarded(kOrigin, [&] { manager->playerDataProxy()->WriteToFile(); });
  Guarded(kOrigin, [&] { manager->playerLoginProxy()->WriteToFile(); });
  m_IsSaving = false;
}

bool PJigsawDataSaver::CanSaveData() const {
  const auto* manager = PJigsawDataManager::InstanceNotAutoCreate();
  return manager && manager->isDone() && !m_IsSaving;
}

}  // namespace hueloom
