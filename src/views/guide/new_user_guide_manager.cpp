/*
 * Keeps one lasting flag, read from the preferences at start and cached in a field, that says
 * whether the first-puzzle guide is done. Once set, it is never cleared here.
 */
#include "views/guide/new_user_guide_manager.h"

#include "app/data/data_helper.h"
#include "app/state/game_prefs.h"
#include "views/popups/check_to_show_pop_window_ctrl.h"

namespace hueloom {
namespace {

constexpr const char* kFinishedKey = "SpecialJigsawGuide_HasFinish";

}  // namespace

void NewUserGuideManager::OnInit() {
  m_SpecialJigsawGuide_HasFinish = GamePrefs::GetBool(kFinishedKey);
  // Stored directly, so the pop-up check in SetFinishSpecialJigsawGuide does not run for these
  // players.
  if (!m_SpecialJigsawGuide_HasFinish && DataHelper::GetAllMyPicCount(true) > 0) StoreFinished();
}

bool NewUserGuideManager::CanShowNewUserGuideUI(const std::string& picName) const {
  return !m_SpecialJigsawGuide_HasFinish && picName == NewUserGuide_PicName;
}

void NewUserGuideManager::SetFinishSpecialJigsawGuide() {
  // Repeated calls must not start the pop-up check again.
  if (m_SpecialJigsawGuide_HasFinish) return;
  StoreFinished();
  CheckToShowPopWindowCtrl::Instance()->CheckNewUserForceStep();
}

void NewUserGuideManager::StoreFinished() {
  m_SpecialJigsawGuide_HasFinish = true;
  GamePrefs::SetBool(kFinishedKey, true);
  GamePrefs::Save();
}

}  // namespace hueloom
