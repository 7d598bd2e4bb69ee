#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/window/base_ui_component.h"

namespace hueloom {

// A button with an on look and an off look.
class SimpleSettingItem : public BaseUIComponent {
 public:
  void SetStatus(bool enable) {
    ableObj->SetActive(enable);
    disableObj->SetActive(!enable);
  }

  Ref<CanvasGroup> canvasGroup;
  Ref<Button> btn;
  Ref<SceneObject> ableObj;
  Ref<SceneObject> disableObj;
  Action onClickHandle;

 private:
  void OnInit() override {
    btn->onClick.Add(this, [this] {
      if (onClickHandle) onClickHandle();
    });
  }
};

}  // namespace hueloom
