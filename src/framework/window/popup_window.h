#pragma once

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/window/base_window.h"
#include "framework/window/ui_tween_helper.h"

namespace hueloom {

// A dialog that pops up over a black mask, and that the back key hides. Its layout binds `panel`.
class PopupWindow : public BaseWindow, public IWindowAnimation {
 protected:
  explicit PopupWindow(UIWindowType layer = UIWindowType::Popup) : m_layer(layer) {}

  void OnInitProperty(UIWindowProperty& property) override {
    property.windowType = m_layer;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
  }
  void OnAndroidBackDown() override { Hide(); }

  void EnterAnimation(const UIWindowContextData&, Action onComplete) override {
    UITweenHelper::PopupOpen2(panel, m_BgMaskObj, std::move(onComplete));
  }
  void ExitAnimation(const UIWindowContextData&, Action onComplete) override {
    UITweenHelper::PopupClose2(panel, m_BgMaskObj, std::move(onComplete));
  }

  Ref<RectTransform> panel;

 private:
  UIWindowType m_layer;
};

}  // namespace hueloom
