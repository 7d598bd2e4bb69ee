#pragma once

#include <functional>
#include <string>

#include "engine/kit/kit.h"
#include "framework/window/base_window.h"

namespace hueloom {

struct CommonDownPopViewData {
  // Localisation keys.
  std::string title{};
  std::string okBtnStr = "OK";
  std::string noBtnStr = "No";
  // Called once, before the sheet starts to close: true for the confirming button, false for any other way.
  std::function<void(bool)> action{};
};

// A question with two answers, on a sheet that slides up from the bottom edge.
class Panel_CommonDownPopView : public BaseWindow, public IWindowAnimation {
 public:
  static void ShowView(CommonDownPopViewData data);
  static void HideView();

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnAfterHide(const UIWindowContextData&) override { viewData = {}; }
  void OnClickButton(SceneObject* buttonObject) override { Answer(buttonObject == okBtn); }
  void OnClickBgMask() override { Answer(false); }
  void OnAndroidBackDown() override { Answer(false); }
  void EnterAnimation(const UIWindowContextData&, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData&, Action onComplete) override;
  void Answer(bool isConfirmed);

  Ref<RectTransform> content;
  Ref<Text> title;
  Ref<SceneObject> okBtn;
  Ref<Text> okBtnTxt;
  Ref<SceneObject> noBtn;
  Ref<Text> noBtnTxt;
  CommonDownPopViewData viewData;
};

}  // namespace hueloom
