/*
 * Carries a picture's name and origin into a window through its show data, and wires Save and
 * Share to them. Both buttons report the tap before they pass the picture on.
 */
#include "views/level/picture_window.h"

#include "engine/ui/button.h"
#include "views/level/jigsaw_special_logic_ctrl.h"

namespace hueloom {

UIWindowContextData PictureWindow::ShowData(const std::string& picture,
                                            SpecialJigsawGameCustomData::Ptr origin) {
  return UIWindowContextData().Add("levelName", picture).Add("customData", std::move(origin));
}

void PictureWindow::OnInit() {
  // Reads the members when tapped, not when bound, so one binding serves every picture the window
  // is shown with.
  const auto save = [this] {
    Report(PageAction::save);
    JigsawSpecialLogicCtrl::Instance()->SavePicture(levelName, customData);
  };
  const auto share = [this] {
    Report(PageAction::share);
    JigsawSpecialLogicCtrl::Instance()->SharePhoto(levelName, customData);
  };
  save_btn->onClick.Add(this, WhenUnlocked(save));
  share_btn->onClick.Add(this, WhenUnlocked(share));
}

void PictureWindow::OnBeforeShow(const UIWindowContextData& showData) {
  // The keys must match those in ShowData, letter for letter.
  levelName = showData.Get<std::string>("levelName");
  customData = showData.Get<SpecialJigsawGameCustomData::Ptr>("customData");
}

void PictureWindow::Report(PageAction action) const {
  using enum StatisticsHelper_New::Source_Finish_Unfinish;
  if (levelName.empty()) return;
  // Without customData the source counts as home.
  StatisticsHelper_New::Send_Finish_Unfinish(action, isFromMyPaint() ? my_puzzles : home, pageScene(),
                                             levelName);
}

}  // namespace hueloom
