#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace hueloom {

// Knows which puzzle teaches a new player, and remembers for good that it has. Use it once the data is
// loaded: a player who has started any picture counts as taught.
class NewUserGuideManager : public Singleton<NewUserGuideManager> {
 public:
  static constexpr const char* NewUserGuide_PicName = "jig_Wc4WIr5h5k";
  static constexpr int NewUserGuide_BlockId = 2;

  bool GetHasFinishedNewUserGuide() const { return m_SpecialJigsawGuide_HasFinish; }
  bool CanShowNewUserGuideUI(const std::string& picName) const;
  void SetFinishSpecialJigsawGuide();

 private:
  void OnInit() override;
  void StoreFinished();

  bool m_SpecialJigsawGuide_HasFinish = false;
};

}  // namespace hueloom
