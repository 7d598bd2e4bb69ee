#pragma once

#include "engine/kit/node.h"
#include "widgets/buttons/base_button_item.h"

namespace hueloom {

class Text;

// The round button that leads to the achievements, with the number of levels that wait to be claimed.
class GalleryAchievementBtn : public BaseButtonItem {
 public:
  // Bind its GalleryAchievementBtn.
  static kit::Node Build();

  void OnInit(Action btn_Act) override;
  // For the host, each time it shows.
  void OnBeforeShow() { Refresh(); }

  bool haveRewardToGet = false;

 private:
  void Refresh();

  Ref<SceneObject> obj_redPoint;
  Ref<Text> txt_red;
};

}  // namespace hueloom
