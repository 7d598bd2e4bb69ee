#pragma once

#include "framework/window/base_window.h"

namespace hueloom {

// An invisible sheet over every other window that swallows touches while an animation runs. It counts its
// holders: pair each OpenTopMask with one CloseTopMask.
class Panel_TopMaskWindow : public BaseWindow {
 public:
  // Only the first holder decides on the spinner.
  static void OpenTopMask(bool showLoading = false);
  static void CloseTopMask();

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnBeforeShow(const UIWindowContextData& showData) override;

  static inline int m_count = 0;
  Ref<SceneObject> m_loading;
};

}  // namespace hueloom
