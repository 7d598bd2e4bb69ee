#pragma once

#include "framework/window/base_window.h"

namespace hueloom {

class Button;
struct AccountLoginStatusChangedArgs;

// A sheet of choices that slides up from the bottom edge, and that any way out merely hides.
class AccountSheet : public BaseWindow, public IWindowAnimation {
 protected:
  void OnInit() override;

  Ref<RectTransform> content;
  Ref<Button> cancelBtn;

 private:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnClickBgMask() override { Hide(); }
  void OnAndroidBackDown() override { Hide(); }
  void EnterAnimation(const UIWindowContextData& showData, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData& hideData, Action onComplete) override;
};

// The choice of a platform. It stays open while the sign-in runs, and after one that the player cancels.
class Panel_AccountLoginView : public AccountSheet {
 public:
  static void ShowView();

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnBeforeHide(const UIWindowContextData& hideData) override;
  void OnLoginStatusChanged(const AccountLoginStatusChangedArgs& args);

  Ref<Button> btn_apple;
  Ref<Button> btn_facebook;
  Ref<Button> btn_google;
};

// What a signed-in player can do: sync now, or sign out.
class Panel_AccountOperationView : public AccountSheet {
 public:
  static void ShowView();

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInit() override;

  Ref<Button> btn_logout;
  Ref<Button> btn_syncData;
};

}  // namespace hueloom
