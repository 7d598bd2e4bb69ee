#pragma once

#include "engine/kit/node.h"
#include "framework/window/base_window.h"

namespace hueloom {

class Button;
class Text;
class Toggle;
struct UserSwitch;

// A row with one of the player's switches; all of it takes the tap.
class PaintSettingItem : public Component {
 public:
  static kit::Node Build(const UserSwitch& userSwitch);

  const UserSwitch* userSwitch = nullptr;
  Ref<Button> btn;
  Ref<Toggle> itemToggle;
};

// The settings page: the switches, the links, the version and the device's id.
class Panel_GameSetting : public BaseWindow, public IWindowAnimation {
 public:
  static void ShowView();

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnBeforeHide(const UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override { OnClickClose(); }
  void EnterAnimation(const UIWindowContextData& showData, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData& hideData, Action onComplete) override;

  void RefreshRows();
  void OnClickClose();

  Ref<RectTransform> contentPanel;
  Ref<Button> closeBtn;
  std::vector<Ref<PaintSettingItem>> m_items;
  Ref<Button> contactUs;
  Ref<Button> privacyPolicy;
  Ref<Button> termsService;
  Ref<Button> umpConsent;
  Ref<Button> btn_fpidCopy0;
  Ref<Button> btn_fpidCopy1;
  Ref<Text> appVersionText;
  Ref<Text> txt_fbid;
};

}  // namespace hueloom
