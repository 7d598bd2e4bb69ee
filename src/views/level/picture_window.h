#pragma once

#include "framework/window/base_window.h"
#include "telemetry/statistics_helper_new.h"
#include "views/level/jigsaw_ui_bridge.h"

namespace hueloom {

class Button;

// What the finish view and the detail view share: one picture, where it was opened from, and Save and Share.
class PictureWindow : public BaseWindow, public IWindowAnimation {
 protected:
  using PageAction = StatisticsHelper_New::Action_Finish_Unfinish;
  using PageScene = StatisticsHelper_New::Scenes_Finish_Unfinish;

  static UIWindowContextData ShowData(const std::string& picture, SpecialJigsawGameCustomData::Ptr origin);

  // Subclasses call these first.
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;

  virtual PageScene pageScene() const = 0;
  void Report(PageAction action) const;
  bool isFromMyPaint() const { return customData && customData->IsFromMyPaint(); }

  Ref<Button> save_btn;
  Ref<Button> share_btn;
  std::string levelName;
  SpecialJigsawGameCustomData::Ptr customData;
};

}  // namespace hueloom
