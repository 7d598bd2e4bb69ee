/*
 * Declares a window that shows one MessageBoxContent and reports the answer through its callbacks,
 * either at once or after it has hidden.
 */
#pragma once

#include "engine/kit/kit.h"
#include "framework/window/base_window.h"
#include "views/common/message_box.h"

namespace hueloom {

// The window behind MessageBox.
class Panel_MessageBox : public BaseWindow, public IWindowAnimation {
 public:
  // The request must be stored in the show data under this key, or OnBeforeShow leaves the
  // dialog's contents alone.
  static constexpr const char* kContentKey = "contentData";

  // None stands for leaving without a choice, and runs neither deferred callback.
  enum class CloseType { None, OK, No };

  // As a click would, but only the deferred callback runs.
  void CloseSelf(CloseType closeType);

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnAfterHide(const UIWindowContextData&) override;
  void OnClickButton(SceneObject* buttonObject) override;
  void OnClickBgMask() override;
  void OnAndroidBackDown() override;
  void EnterAnimation(const UIWindowContextData&, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData&, Action onComplete) override;
  void Answer(CloseType closeType, Action callback);

  Ref<RectTransform> content;
  Ref<Text> lb_title;
  Ref<Text> lb_content;
  Ref<SceneObject> btn2_root;
  Ref<SceneObject> btn2_ok;
  Ref<SceneObject> btn2_no;
  Ref<SceneObject> btn1_ok;
  Ref<SceneObject> closeBtn;

  // The window's own copy, held from OnBeforeShow until OnAfterHide takes it out, so the callbacks
  // live as long as the dialog needs them.
  MessageBoxContent m_request;
  CloseType m_CloseType = CloseType::None;
};

}  // namespace hueloom
