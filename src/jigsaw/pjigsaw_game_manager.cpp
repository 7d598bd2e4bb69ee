/*
 * Prepares the data manager and the saver, both before LoadData starts on the jigsaw data.
 */
#include "jigsaw/pjigsaw_game_manager.h"

#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_data_saver.h"

namespace hueloom {

void PJigsawGameManager::OnInit() {
  PJigsawDataManager::Instance()->Init();
  PJigsawDataSaver::Instance()->Init();
  PJigsawDataManager::Instance()->LoadData();
}

}  // namespace hueloom
