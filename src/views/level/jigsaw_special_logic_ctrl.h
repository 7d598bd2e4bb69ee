#pragma once

#include "framework/core/singleton.h"
#include "views/level/jigsaw_ui_bridge.h"

namespace hueloom {

// Drives one puzzle from the tap on a picture back to the main view: for each event of
// JigsawUIBridge::SpecialJigsaw it opens the next window and starts or ends the board. It keeps no state.
class JigsawSpecialLogicCtrl : public Singleton<JigsawSpecialLogicCtrl> {
 public:
  // For a finished picture. Both count as done once they have started.
  void SharePhoto(const std::string& picName, const SpecialJigsawGameCustomData::Ptr& customData);
  void SavePicture(const std::string& picName, const SpecialJigsawGameCustomData::Ptr& customData);

 private:
  void OnInit() override;
};

}  // namespace hueloom
