#include "account/game_helper.h"

#include "bridge/sdk_manager.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {

void GameHelper::OpenAdAppLink(const std::string& link) {
  if (link.empty()) return;
  SDKManager* const bridge = SDKManager::Instance();
  bridge->OpenUrl(FormatText(link, {"HueloomPro" + bridge->GetAppVersion(), bridge->GetGAID()}));
}

}  // namespace hueloom
