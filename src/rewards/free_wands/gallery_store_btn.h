#pragma once

#include "engine/kit/node.h"
#include "widgets/buttons/base_button_item.h"

namespace hueloom {

class Text;

// The gallery's wand button: the shown count, and a red point while the free wand of the day waits. Its click
// action is `FreeWandsWindow::OpenFrom(StoreOpenSource::Gallery)`.
class GalleryStoreBtn : public BaseButtonItem {
 public:
  // The button; bind its GalleryStoreBtn.
  static kit::Node Build();

  void OnInit(Action btn_Act) override;
  // For the gallery, each time it shows.
  void OnBeforeShow() { Refresh(); }

 private:
  void Refresh();

  Ref<SceneObject> obj_redPoint;
  Ref<Text> txt_wand;
};

}  // namespace hueloom
